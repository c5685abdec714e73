#!/usr/bin/env python3
"""varnodel-calc.exe under Wine: its answers in UTF-8 on a pipe, its exit statuses, Japanese
arguments read from the wide command line, a failed write reported as an error with the
system's reason in the message's language, --batch input as Windows tools write it, and a help
for cmd and PowerShell.

Usage: varnodel_calc_exe_test.py WINE_RUN SESSION PROGRAM VERSION
Prints 'N passed, N failed'; exit status 0 when every case passes.
"""

import os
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
    stdin: object = ""  # text, or bytes as they are
    locale: str = ""  # the locale of the run, C.UTF-8 when empty
    out_contains: tuple = ()  # instead of `out`: texts that stdout holds...
    out_lacks: tuple = ()  # ...and texts it does not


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
        Case("FailedWriteJapanese", ["1", "319", "--plot", "C:\\nonexistent\\folder\\c.svg"], 4,
             "", "に書けません: そのようなファイルやディレクトリはありません",
             locale="ja_JP.UTF-8"),
        # What PowerShell 5's > writes, and Notepad's UTF-8 with a byte-order mark.
        Case("BatchUtf16", ["--batch"], 0, "percent\t63.27\ndraws\t220.77\n",
             stdin="1\t319\t319\r\n1\t319\t\t50\r\n".encode("utf-16")),
        Case("BatchUtf8Mark", ["--batch", "--strict"], 0, "percent\t63.27\n",
             stdin=b"\xef\xbb\xbf1\t319\t319\n"),
        Case("BatchNotText", ["--batch"], 3, "", "standard input is not text",
             stdin="1\t319\t319\n".encode("utf-16-le")),
        Case("HelpForWindows", ["--help"], 0,
             out_contains=("Examples in cmd:", "Examples in PowerShell:", "\n  5  "),
             out_lacks=("| head", "141", "SIGPIPE", "printf")),
        Case("HelpForWindowsJapanese", ["--help"], 0, locale="ja_JP.UTF-8",
             out_contains=("cmd での例:", "PowerShell での例:", "\n  5  "),
             out_lacks=("| head", "141", "SIGPIPE", "printf")),
    ]


def run(wine_run, session, program, case):
    command = [wine_run, session, program, *case.args]
    stdin = case.stdin if isinstance(case.stdin, bytes) else case.stdin.encode()
    env = dict(os.environ, WINE_RUN_LC_ALL=case.locale) if case.locale else None
    if case.stdout_path:
        with open(case.stdout_path, "wb") as sink:
            result = subprocess.run(command, input=stdin, stdout=sink, stderr=subprocess.PIPE,
                                    check=False, env=env)
        out = b""
    else:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False, env=env)
        out = result.stdout
    problems = []
    if result.returncode != case.status:
        problems.append(f"exit status {result.returncode}, expected {case.status}")
    if case.out_contains or case.out_lacks:
        text = out.decode("utf-8", errors="replace").replace("\r\n", "\n")
        problems += [f"stdout lacks {part!r}" for part in case.out_contains if part not in text]
        problems += [f"stdout holds {part!r}" for part in case.out_lacks if part in text]
    elif out != case.out.encode():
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
