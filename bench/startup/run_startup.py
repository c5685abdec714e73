#!/usr/bin/env python3
"""Start-up of varnodel against a bare Qt dialog with the same widgets, offscreen and on Xvfb.

Both programs carry the start-up probe (startup_probe.cpp): the runner reads CLOCK_MONOTONIC
just before it starts a program and passes it in VARNODEL_PROBE_T0_NS; the probe writes the time
to the first frame shown and the window's layout, then ends the program. The peak memory is the
child's ru_maxrss from wait4. Runs are interleaved (platforms, and the two programs in
alternating order) so that drifts of the machine fall on both sides alike; the table shows the
medians and their ratios against the goal.

Usage: run_startup.py --varnodel PATH --bare PATH [--runs N] [--goal RATIO]
Exit status: 0 every ratio at or under the goal, 1 a ratio over it, 2 could not run.
"""

import argparse
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from bench_sessions import HarnessError, have_xvfb, qt_platforms  # noqa: E402

WARM_UP_RUNS = 2
RUN_TIMEOUT = 30.0


class RunError(Exception):
    pass


def run_once(program, env, work_dir):
    """Starts `program` and waits for it: (first frame in ns, peak RSS in KiB, layout)."""
    report_path = os.path.join(work_dir, "probe.json")
    if os.path.exists(report_path):
        os.remove(report_path)
    err_path = os.path.join(work_dir, "stderr.txt")
    child_env = dict(env, VARNODEL_PROBE_OUT=report_path, VARNODEL_PROBE_T0_NS="")
    actions = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, err_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)]
    start_ns = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    child_env["VARNODEL_PROBE_T0_NS"] = str(start_ns)
    pid = os.posix_spawn(program, [program], child_env, file_actions=actions)
    deadline = time.monotonic() + RUN_TIMEOUT
    while True:
        done, status, usage = os.wait4(pid, os.WNOHANG)
        if done == pid:
            break
        if time.monotonic() > deadline:
            os.kill(pid, 9)
            os.wait4(pid, 0)
            raise RunError(f"{program} did not end within {RUN_TIMEOUT:.0f} s")
        time.sleep(0.002)
    code = os.waitstatus_to_exitcode(status)
    with open(err_path, encoding="utf-8", errors="replace") as f:
        err = f.read().strip()
    if code != 0:
        raise RunError(f"{program} ended with status {code}: {err}")
    try:
        with open(report_path, encoding="utf-8") as f:
            report = json.load(f)
    except (OSError, ValueError) as error:
        raise RunError(f"{program} left no probe report ({error}); stderr: {err}") from error
    # The runner's own resident size is a floor of a spawned child's ru_maxrss (the child
    # starts in its address space); it is far below either program's.
    return int(report["first_frame_ns"]), usage.ru_maxrss, report.get("layout")


def layout_differences(measured, baseline):
    """What differs between the two probe layouts, as lines; none when they match."""
    if measured is None or baseline is None:
        return ["a probe report has no layout"]
    lines = []
    for key in ("width", "height", "font", "points"):
        if measured.get(key) != baseline.get(key):
            lines.append(f"window {key}: {measured.get(key)!r} against {baseline.get(key)!r}")
    mine = [(c["class"], tuple(c["rect"]), c["text"], c["visible"]) for c in measured["children"]]
    bare = [(c["class"], tuple(c["rect"]), c["text"], c["visible"]) for c in baseline["children"]]
    for child in sorted(set(mine) - set(bare)):
        lines.append(f"only in varnodel: {child}")
    for child in sorted(set(bare) - set(mine)):
        lines.append(f"only in the bare dialog: {child}")
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--varnodel", required=True, help="varnodel_probe")
    parser.add_argument("--bare", required=True, help="bare_dialog")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--goal", type=float, default=1.10)
    args = parser.parse_args(argv[1:])
    programs = {"varnodel": os.path.abspath(args.varnodel), "bare": os.path.abspath(args.bare)}
    for path in programs.values():
        if not os.access(path, os.X_OK):
            print(f"{path} is not built", file=sys.stderr)
            return 2
    if not have_xvfb():
        return 2

    print(f"== Start-up of varnodel against a bare Qt dialog with the same widgets "
          f"(median of {args.runs} interleaved runs each)")
    work_dir = tempfile.mkdtemp(prefix="varnodel-startup-")
    samples = {}
    try:
        with qt_platforms(work_dir) as platforms:
            for platform, env in platforms.items():
                layouts = {}
                for name, program in programs.items():
                    for _ in range(WARM_UP_RUNS):
                        _, _, layouts[name] = run_once(program, env, work_dir)
                differences = layout_differences(layouts["varnodel"], layouts["bare"])
                if differences:
                    print(f"{platform}: the bare dialog does not show the calculator's layout:",
                          file=sys.stderr)
                    for line in differences:
                        print("  " + line, file=sys.stderr)
                    return 2
            for run in range(args.runs):
                for platform, env in platforms.items():
                    order = list(programs.items())
                    if run % 2:
                        order.reverse()
                    for name, program in order:
                        frame_ns, rss_kib, _ = run_once(program, env, work_dir)
                        samples.setdefault((platform, name), []).append((frame_ns, rss_kib))
    except (RunError, HarnessError) as error:
        print(f"startup: {error}", file=sys.stderr)
        return 2
    finally:
        shutil.rmtree(work_dir, ignore_errors=True)

    print(f"{'platform':<10} {'measure':<12} {'varnodel':>11} {'bare dialog':>12} {'ratio':>7}"
          f"  goal <= {args.goal:.2f}")
    all_met = True
    for platform in platforms:
        measured = samples[(platform, "varnodel")]
        baseline = samples[(platform, "bare")]
        rows = (("first frame", 0, lambda v: f"{v / 1e6:8.1f} ms"),
                ("peak RSS", 1, lambda v: f"{v / 1024:7.1f} MiB"))
        for label, index, show in rows:
            m = statistics.median(s[index] for s in measured)
            b = statistics.median(s[index] for s in baseline)
            ratio = m / b
            met = ratio <= args.goal
            all_met = all_met and met
            print(f"{platform:<10} {label:<12} {show(m):>11} {show(b):>12} {ratio:>7.3f}  "
                  f"{'met' if met else 'MISSED'}")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
