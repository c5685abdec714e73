#!/usr/bin/env python3
"""The planner's first complete frame against the About box's, offscreen and on Xvfb.

dialog_frame_probe opens both dialogs from the running calculator's system menu, in
alternating order, and prints the time from the command to each dialog's first complete frame
(see dialog_frame_probe.cpp). The table shows the medians and their ratio against the goal.

Usage: run_dialog_frame.py --probe PATH [--runs N] [--goal RATIO]
Exit status: 0 every ratio at or under the goal, 1 a ratio over it, 2 could not run.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from bench_sessions import HarnessError, have_xvfb, qt_platforms  # noqa: E402

RUN_TIMEOUT = 120.0


def measure(probe, env, runs):
    done = subprocess.run([probe, str(runs)], env=env, capture_output=True, text=True,
                          timeout=RUN_TIMEOUT)
    if done.returncode != 0:
        raise HarnessError(f"{probe} ended with status {done.returncode}: {done.stderr.strip()}")
    samples = {}
    for line in done.stdout.splitlines():
        name, ns = line.split()
        samples.setdefault(name, []).append(int(ns))
    if sorted(samples) != ["about", "planner"] or any(len(v) != runs for v in samples.values()):
        raise HarnessError(f"{probe} printed {done.stdout!r}")
    return samples


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", required=True, help="dialog_frame_probe")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--goal", type=float, default=1.10)
    args = parser.parse_args(argv[1:])
    probe = os.path.abspath(args.probe)
    if not have_xvfb():
        return 2

    print(f"== The planner's first frame against the About box's, opened from the calculator "
          f"(median of {args.runs} alternating openings each)")
    work_dir = tempfile.mkdtemp(prefix="varnodel-dialog-frame-")
    results = {}
    try:
        with qt_platforms(work_dir) as platforms:
            for platform, env in platforms.items():
                results[platform] = measure(probe, env, args.runs)
    except (HarnessError, subprocess.TimeoutExpired, ValueError) as error:
        print(f"dialog_frame: {error}", file=sys.stderr)
        return 2
    finally:
        shutil.rmtree(work_dir, ignore_errors=True)

    print(f"{'platform':<10} {'planner':>10} {'About box':>10} {'ratio':>7}  "
          f"goal <= {args.goal:.2f}")
    all_met = True
    for platform, samples in results.items():
        planner = statistics.median(samples["planner"])
        about = statistics.median(samples["about"])
        ratio = planner / about
        met = ratio <= args.goal
        all_met = all_met and met
        print(f"{platform:<10} {planner / 1e6:7.2f} ms {about / 1e6:7.2f} ms {ratio:>7.3f}  "
              f"{'met' if met else 'MISSED'}")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
