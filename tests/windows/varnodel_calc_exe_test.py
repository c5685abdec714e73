#!/usr/bin/env python3
"""varnodel-calc.exe under Wine: its answers in UTF-8 on a pipe, its exit statuses, Japanese
arguments read from the wide command line, and a failed write reported as an error.

Usage: varnodel_calc_exe_test.py WINE_RUN SESSION PROGRAM VERSION
Prints 'N passed, N failed'; exit status 0 when every case passes.
"""

import subprocess
import sys
from dataclasses import dataclass


@dataclass
class Case:
    name: str
    args: list
    status: int
    out: str = ""
    err_contains: str = ""
    stdout_path: str = ""  # a file to send stdout to instead of a pipe
    stdin: str = ""


def cases(version):
    return [
        Case("Forward", ["1", "319", "--draws", "319"], 0, "63.27\n"),
        Case("Inverse", ["1", "319", "--percent", "50"], 0, "220.77\n"),
        Case("Unreachable", ["1", "319", "--percent", "100"], 0, "確率99%まで\n"),
        Case("DrawsWin", ["--percent=50", "1", "319", "--draws=319"], 0, "63.27\n"),
        Case("FieldRules", ["1d2", "1/319e5", "--draws", "1"], 0, "10000.00\n"),
        # Read as the field would hold them: full-width digits are no digits, and a character
        # without a CP932 form is "?" after the digits.
        Case("FullWidthDigits", ["１", "319", "--draws", "319"], 0, "0.00\n"),
        Case("Emoji", ["1\U0001F600", "2", "--draws", "2"], 0, "75.00\n"),
        Case("JapaneseDraws", ["1", "2", "--draws", "確率"], 0, "0.00\n"),
        Case("LongTextCut", ["1", "2", "--draws", "2" + "0" * 120], 0, "100.00\n"),
        Case("EmptyNumerator", ["", "319", "--draws", "319"], 1, "", "numerator is empty"),
        Case("NothingToCompute", ["1", "319", "--draws", ""], 1, "", "nothing to compute"),
        Case("NoOption", ["1", "319"], 2, "", "--draws R or --percent P"),
        Case("UnknownOption", ["1", "319", "--bogus"], 2, "", "unknown option"),
        Case("Version", ["--version"], 0, f"varnodel-calc {version}\n"),
        Case("FailedWrite", ["1", "319", "--draws", "319"], 4, "", "cannot write the output",
             stdout_path="/dev/full"),
        Case("Batch", ["--batch"], 0, "percent\t63.27\ndraws\t確率99%まで\n\n",
             stdin="1\t319\t319\n1\t319\t\t100\n\t319\t5\n"),
        Case("BatchFailedWrite", ["--batch"], 4, "", "cannot write the output",
             stdout_path="/dev/full", stdin="1\t319\t319\n"),
    ]


def run(wine_run, session, program, case):
    command = [wine_run, session, program, *case.args]
    if case.stdout_path:
        with open(case.stdout_path, "wb") as sink:
            result = subprocess.run(command, input=case.stdin.encode(), stdout=sink,
                                    stderr=subprocess.PIPE, check=False)
        out = b""
    else:
        result = subprocess.run(command, input=case.stdin.encode(), capture_output=True,
                                check=False)
        out = result.stdout
    problems = []
    if result.returncode != case.status:
        problems.append(f"exit status {result.returncode}, expected {case.status}")
    if out != case.out.encode():
        problems.append(f"stdout {out!r}, expected {case.out.encode()!r}")
    err = result.stderr.decode("utf-8", errors="replace")
    if case.err_contains not in err:
        problems.append(f"stderr {err!r} lacks {case.err_contains!r}")
    if not case.err_contains and err:
        problems.append(f"unexpected stderr {err!r}")
    return problems


def main():
    wine_run, session, program, version = sys.argv[1:5]
    failed = 0
    all_cases = cases(version)
    for case in all_cases:
        problems = run(wine_run, session, program, case)
        if problems:
            failed += 1
            print(f"FAIL {case.name}: " + "; ".join(problems))
        else:
            print(f"ok   {case.name}")
    print(f"{len(all_cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
