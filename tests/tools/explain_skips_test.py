#!/usr/bin/env python3
"""scripts/explain-skips says, for each test of a CTest run that did not run, why: the test's
own words, without GoogleTest's framing; or, when every test ran, that none was skipped.

Usage: explain_skips_test.py SCRIPT
"""

import os
import subprocess
import sys
import tempfile

REPORT = """<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="t" tests="4" failures="0" disabled="0" skipped="2">
  <testcase name="Data.Read" classname="Data.Read" time="0" status="notrun">
    <skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
    <system-out>Running main() from gtest_main.cc
Note: Google Test filter = Data.Read
[==========] Running 1 test from 1 test suite.
[ RUN      ] Data.Read
data_test.cpp:12: Skipped
test data not found: /nowhere/data.txt
[  SKIPPED ] Data.Read (0 ms)
[==========] 1 test from 1 test suite ran. (0 ms total)
</system-out>
  </testcase>
  <testcase name="window" classname="window" time="0" status="notrun">
    <skipped message="SKIP_RETURN_CODE=77"/>
    <system-out>no display to open a window on
</system-out>
  </testcase>
  <testcase name="quiet" classname="quiet" time="0" status="run">
    <system-out>fine
</system-out>
  </testcase>
</testsuite>
"""

ALL_RAN = """<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="t" tests="1" failures="0" disabled="0" skipped="0">
  <testcase name="quiet" classname="quiet" time="0" status="run">
    <system-out>fine</system-out>
  </testcase>
</testsuite>
"""


def run(script, report_text):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "report.xml")
        if report_text is not None:
            with open(path, "w", encoding="utf-8") as f:
                f.write(report_text)
        result = subprocess.run([sys.executable, script, path], capture_output=True, text=True)
    return result.returncode, result.stdout


def main(script):
    failures = []
    status, out = run(script, REPORT)
    want = ["2 test(s) did not run; each says why:",
            "  Data.Read (skipped itself)",
            "      test data not found: /nowhere/data.txt",
            "  window (skipped itself, status 77)",
            "      no display to open a window on"]
    if status != 0 or out.splitlines() != want:
        failures.append(f"skipped tests: status {status}, printed {out.splitlines()}")
    status, out = run(script, ALL_RAN)
    if status != 0 or out != "explain-skips: all 1 tests ran, none skipped\n":
        failures.append(f"every test ran: status {status}, printed {out!r}")
    status, out = run(script, None)
    if status != 2:
        failures.append(f"no report: status {status}, want 2")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{3 - len(failures)} of 3 cases passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
