#!/usr/bin/env python3
"""scripts/run-benchmarks tells the sections apart in its summary: a goal met, a goal missed, a
section that could not run and one that was skipped, each counted on its own; a skipped
section neither meets a goal nor fails the run.

Usage: run_benchmarks_test.py RUN_BENCHMARKS
"""

import os
import subprocess
import sys
import tempfile

# name: (section script body, its summary line)
SECTIONS = {
    "a_met": ("echo table; exit 0", "a_met: goal met"),
    "b_missed": ("exit 1", "b_missed: goal MISSED"),
    "c_skipped": ("echo '== Title'; echo 'skipped: nothing built (make x builds it)'; exit 77",
                  "c_skipped: skipped: nothing built (make x builds it)"),
    "d_broken": ("exit 2", "d_broken: could not run"),
    "e_skipped_quietly": ("exit 77", "e_skipped_quietly: skipped"),
}


def run(runner, sections, build):
    with tempfile.TemporaryDirectory() as folder:
        for name in sections:
            with open(os.path.join(folder, f"{name}.sh"), "w") as script:
                script.write(SECTIONS[name][0] + "\n")
        done = subprocess.run([runner, build], env=dict(os.environ, BENCH_SECTIONS=folder),
                              capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


def main(runner):
    failures = []
    with tempfile.TemporaryDirectory() as build:
        cases = [
            # sections, exit status, count line
            (list(SECTIONS), 2, "1 met, 1 missed, 2 skipped, 1 could not run"),
            (["a_met", "c_skipped"], 0, "1 met, 0 missed, 1 skipped, 0 could not run"),
            (["c_skipped", "e_skipped_quietly"], 0, "0 met, 0 missed, 2 skipped, 0 could not run"),
            (["a_met", "b_missed", "c_skipped"], 1, "1 met, 1 missed, 1 skipped, 0 could not run"),
        ]
        for sections, status, counts in cases:
            rc, lines = run(runner, sections, build)
            expected = [SECTIONS[name][1] for name in sections] + [counts]
            if rc != status:
                failures.append(f"{sections}: status {rc}, not {status}")
            if lines[-len(expected):] != expected:
                failures.append(f"{sections}: summary {lines[-len(expected):]}, not {expected}")
            # The sections' own output still reaches the reader.
            if "a_met" in sections and "table" not in lines:
                failures.append(f"{sections}: a section's table is not shown")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"{len(cases)} cases passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
