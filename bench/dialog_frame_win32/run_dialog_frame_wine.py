#!/usr/bin/env python3
"""The planner's first complete frame against the About box's in the Windows build, under Wine.

dialog_frame_probe.exe opens both dialogs from the running calculator's system menu, in
alternating order, and prints the time from the command to each dialog's first complete frame
(see dialog_frame_probe.cpp). It runs in one private Wine session made for the run (its own
prefix, HOME, runtime folder, dead session bus and Xvfb, the desktop kept up). The table shows
the medians and their ratio against the goal.

Usage: run_dialog_frame_wine.py --probe PATH --keeper PATH [--runs N] [--goal RATIO]
Exit status: 0 the ratio at or under the goal, 1 over it, 2 could not run.
"""

import argparse
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from bench_sessions import WINE_RUN, wine_session  # noqa: E402
RUN_TIMEOUT = 300.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", required=True, help="dialog_frame_probe.exe")
    parser.add_argument("--keeper", required=True, help="desktop_keeper.exe")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--goal", type=float, default=1.10)
    args = parser.parse_args()

    print("== The planner's first frame against the About box's in varnodel.exe, under Wine "
          f"(median of {args.runs} alternating openings each)")
    try:
        with wine_session(args.keeper) as session:
            done = subprocess.run([WINE_RUN, session, args.probe, str(args.runs)],
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                  timeout=RUN_TIMEOUT)
    except subprocess.SubprocessError as error:
        print(f"could not run: {error}", file=sys.stderr)
        return 2
    samples = {}
    for line in done.stdout.splitlines():
        parts = line.split()
        if len(parts) == 2 and parts[1].isdigit():
            samples.setdefault(parts[0], []).append(int(parts[1]))
    if ("done" not in done.stdout.split() or sorted(samples) != ["about", "planner"] or
            any(len(v) != args.runs for v in samples.values())):
        print(f"could not run: status {done.returncode}, output {done.stdout[-500:]!r}",
              file=sys.stderr)
        return 2

    planner = statistics.median(samples["planner"])
    about = statistics.median(samples["about"])
    ratio = planner / about
    verdict = "met" if ratio <= args.goal else "MISSED"
    print("| measure | planner | About box | ratio | goal |")
    print("|---|---|---|---|---|")
    print(f"| first frame | {planner / 1e6:.2f} ms | {about / 1e6:.2f} ms | {ratio:.2f} | "
          f"<= {args.goal:.2f} {verdict} |")
    return 0 if ratio <= args.goal else 1


if __name__ == "__main__":
    sys.exit(main())
