#!/usr/bin/env python3
"""Prints the medians of benchmark pairs from Google Benchmark JSON output, with their ratio.

Usage: compare_medians.py RESULTS.json GOAL LABEL=MEASURED:BASELINE [LABEL=MEASURED:BASELINE ...]

Each pair's ratio is the measured benchmark's median real time over its baseline's; the goal is
met when the ratio is at or under GOAL. A BASELINE written as a time (10us, 250ns, 2ms) is that
fixed time, for a goal that is a time of its own. The JSON must hold the "median" aggregates
(--benchmark_repetitions with --benchmark_report_aggregates_only=true). Exit status: 0 when
every pair meets the goal, 1 when one misses it, 2 on bad input.
"""

import json
import sys

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def medians(path):
    with open(path, encoding="utf-8") as f:
        report = json.load(f)
    found = {}
    for b in report.get("benchmarks", []):
        if b.get("aggregate_name") == "median":
            found[b["run_name"]] = b["real_time"] * TO_NS[b.get("time_unit", "ns")]
    return found


def fixed_time(name):
    """The time in ns that a baseline like "10us" stands for, or None for a benchmark's name."""
    for unit in ("ns", "us", "ms"):
        number = name[: -len(unit)]
        if name.endswith(unit) and number.replace(".", "", 1).isdigit():
            return float(number) * TO_NS[unit]
    return None


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    path, goal, pairs = argv[1], float(argv[2]), argv[3:]
    found = medians(path)
    rows = []
    for pair in pairs:
        label, _, names = pair.partition("=")
        measured, _, baseline = names.partition(":")
        if fixed_time(baseline) is not None:
            found[baseline] = fixed_time(baseline)
        if measured not in found or baseline not in found:
            print(f"compare_medians: no median for {measured} or {baseline} in {path}",
                  file=sys.stderr)
            return 2
        rows.append((label, measured, baseline, found[measured], found[baseline]))

    all_met = True
    for label, measured, baseline, _, _ in rows:
        print(f"{label}: {measured} against {baseline}")
    print(f"{'pair':<10} {'measured':>12} {'baseline':>12} {'ratio':>7}  goal <= {goal:.2f}")
    for label, measured, baseline, m, b in rows:
        ratio = m / b
        met = ratio <= goal
        all_met = all_met and met
        print(f"{label:<10} {m:>9.1f} ns {b:>9.1f} ns {ratio:>7.3f}  {'met' if met else 'MISSED'}")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
