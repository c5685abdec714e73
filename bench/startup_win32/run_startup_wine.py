#!/usr/bin/env python3
"""Start-up of varnodel.exe against a bare Win32 dialog with the same template, under Wine.

Both programs carry the first-frame probe (first_frame_probe.cpp): once the dialog and all its
controls have painted, it writes "first-frame" to standard output and ends the program. The
runner reads the monotonic clock just before it starts a program and again when that line
arrives through the pipe, so a run measures everything a user waits for, Wine's own start of
the process included. Both programs run in one private Wine session made for the run (its own
prefix, HOME, runtime folder, dead session bus and Xvfb; the desktop kept up between runs), in
alternating order, so that drifts of the machine fall on both sides alike; the table shows the
medians and their ratio against the goal, and the lines above it what was timed, how many runs
and the machine's load (the one-minute load average before and after, and the cores), which
the figure depends on.

Usage: run_startup_wine.py --varnodel PATH --bare PATH --keeper PATH [--runs N] [--goal RATIO]
Exit status: 0 the ratio at or under the goal, 1 over it, 2 could not run.
"""

import argparse
import os
import select
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from bench_sessions import WINE_RUN, wine_session  # noqa: E402

WARM_UP_RUNS = 2
RUN_TIMEOUT = 30.0


class RunError(Exception):
    pass


def run_once(session, program):
    """Starts `program` in the session; the seconds until its first frame."""
    start = time.monotonic()
    process = subprocess.Popen([WINE_RUN, session, program], stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        output = b""
        deadline = start + RUN_TIMEOUT
        while b"first-frame\n" not in output:
            left = deadline - time.monotonic()
            if left <= 0:
                raise RunError(f"{program} showed no first frame within {RUN_TIMEOUT:.0f} s")
            ready, _, _ = select.select([process.stdout], [], [], left)
            if ready:
                chunk = os.read(process.stdout.fileno(), 256)
                if not chunk:
                    raise RunError(f"{program} ended (status {process.wait()}) before its "
                                   "first frame")
                output += chunk
        elapsed = time.monotonic() - start
        if process.wait(timeout=RUN_TIMEOUT) != 0:
            raise RunError(f"{program} ended with status {process.returncode}")
        return elapsed
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        process.stdout.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--varnodel", required=True, help="varnodel_probe.exe")
    parser.add_argument("--bare", required=True, help="bare_dialog.exe")
    parser.add_argument("--keeper", required=True, help="desktop_keeper.exe")
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--goal", type=float, default=1.05)
    args = parser.parse_args()

    print("== Start-up of varnodel.exe against a bare Win32 dialog, under Wine")
    load_before = os.getloadavg()[0]
    try:
        with wine_session(args.keeper) as session:
            programs = {"varnodel": args.varnodel, "bare dialog": args.bare}
            times = {name: [] for name in programs}
            for run in range(WARM_UP_RUNS + args.runs):
                order = list(programs) if run % 2 == 0 else list(reversed(programs))
                for name in order:
                    elapsed = run_once(session, programs[name])
                    if run >= WARM_UP_RUNS:
                        times[name].append(elapsed)
    except (subprocess.SubprocessError, RunError) as error:
        print(f"could not run: {error}", file=sys.stderr)
        return 2

    load_after = os.getloadavg()[0]
    ours = statistics.median(times["varnodel"])
    bare = statistics.median(times["bare dialog"])
    ratio = ours / bare
    verdict = "met" if ratio <= args.goal else "MISSED"
    print("timed: from just before the program is started (wine, in a session already up) to "
          "the probe's line after the dialog and every control painted; both programs built "
          "from the same template, with the same probe")
    print(f"runs: medians of {args.runs} runs each, interleaved, after {WARM_UP_RUNS} warm-up "
          "runs each")
    print(f"load: {load_before:.2f} before, {load_after:.2f} after (one-minute load average, "
          f"{os.cpu_count()} cores)")
    print("| measure | varnodel.exe | bare dialog | ratio | goal |")
    print("|---|---|---|---|---|")
    print(f"| first frame | {ours * 1000:.1f} ms | {bare * 1000:.1f} ms | {ratio:.3f} | "
          f"<= {args.goal:.2f} {verdict} |")
    return 0 if ratio <= args.goal else 1


if __name__ == "__main__":
    sys.exit(main())
