#!/usr/bin/env python3
"""The native and the Windows build give the same output, line for line: the native program
runs natively and the Windows one under Wine, both with the same ARGUMENTs.

Usage: compare_builds.py [--requests | --requests-from REQUEST_PROGRAM]
                         NATIVE_PROGRAM WINE_RUN SESSION WINDOWS_PROGRAM [ARGUMENT...]
With --requests, both read a large set of random requests of the calculator's shape (d up to
100,000, up to 5,000 draws, whole or with decimals, targets with two decimals) from standard
input, one a line (the four field texts, tab-separated), and answer each with one line.
With --requests-from, the requests are the lines the native REQUEST_PROGRAM prints.
Without either their standard input is empty.
Prints 'N passed, N failed' over the lines. Exit status 0 when all agree, 1 when any differs,
77 when there is no native program.
"""

import os
import random
import subprocess
import sys

SEED = 20261220
FORWARD_REQUESTS = 100_000
INVERSE_REQUESTS = 50_000


# Requests of the core's own test tables: the road of one request, fractional and zero draws,
# targets of 0 and 100 % and more, empty and non-numeric fields, and inputs outside 0 < n < d
# (infinities, NaNs, results too large for a field).
FIXED_REQUESTS = [
    "1\t319\t319\t", "1\t2\t2\t", "1\t2\t1\t", "3\t10\t2.5\t", "1\t319\t0\t",
    "1\t319\t\t50", "1\t319\t\t99.99", "1\t2\t\t75", "1\t100\t\t99", "1\t319\t\t0",
    "1\t319\t\t100", "1\t319\t\t120", "\t319\t319\t", "1\t\t319\t", "1\t319\t\t",
    "1\t319\tabc\t", "1d2\t1/319\t1\t", "1\t319\t319\t50", "1\t0\t5\t", "0\t5\t\t50",
    "5\t3\t2\t", "-1\t1\t309\t", "-1\t1\t310\t", "1e-999\t1\t1\t", "1e999\t1\t2\t",
    " 1\t 319\t 319 \t", ".5\t5.\t3\t", "1\t319\t-5\t", "1\t319\t\t-50",
]


def requests():
    rng = random.Random(SEED)
    rows = list(FIXED_REQUESTS)

    def probability():
        d = rng.randint(1, 100_000)
        n = rng.randint(1, min(d, 50)) if rng.random() < 0.8 else rng.randint(0, d)
        return str(n), str(d)

    for _ in range(FORWARD_REQUESTS):
        n, d = probability()
        r = str(rng.randint(0, 5000)) if rng.random() < 0.7 else f"{rng.uniform(0, 5000):.2f}"
        rows.append(f"{n}\t{d}\t{r}\t")
    for _ in range(INVERSE_REQUESTS):
        n, d = probability()
        p = f"{rng.uniform(0, 100):.2f}" if rng.random() < 0.97 else f"{rng.uniform(100, 120):.2f}"
        rows.append(f"{n}\t{d}\t\t{p}")
    return rows


def run(command, text):
    result = subprocess.run(command, input=text, capture_output=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({result.returncode}): "
                 f"{result.stderr.decode(errors='replace')}")
    # The Windows C runtime writes a text-mode stream.
    return result.stdout.replace(b"\r\n", b"\n").split(b"\n")[:-1]


def main():
    argv = sys.argv[1:]
    request_program = None
    with_requests = argv[:1] in (["--requests"], ["--requests-from"])
    if argv[:1] == ["--requests-from"]:
        request_program = argv[1]
        argv = argv[1:]
    if with_requests:
        argv = argv[1:]
    native, wine_run, session, windows, *arguments = argv
    for program in (native, request_program):
        if program is not None and not os.access(program, os.X_OK):
            print(f"SKIP: no native program at {program}")
            return 77
    if request_program is not None:
        rows = [row.decode() for row in run([request_program], b"")]
    else:
        rows = requests() if with_requests else []
    text = ("\n".join(rows) + "\n").encode() if rows else b""
    native_out = run([native, *arguments], text)
    windows_out = run([wine_run, session, windows, *arguments], text)
    if with_requests and (len(native_out) != len(rows) or len(windows_out) != len(rows)):
        print(f"FAIL: {len(rows)} requests, {len(native_out)} native and "
              f"{len(windows_out)} Windows answers")
        return 1
    if not with_requests:
        if len(native_out) != len(windows_out) or not native_out:
            print(f"FAIL: {len(native_out)} native and {len(windows_out)} Windows lines")
            return 1
        rows = [f"line {i + 1}" for i in range(len(native_out))]
    differ = [(r, a, b) for r, a, b in zip(rows, native_out, windows_out) if a != b]
    for row, a, b in differ[:10]:
        print(f"differs: {row!r}: native {a!r}, Windows {b!r}")
    print(f"{len(rows) - len(differ)} passed, {len(differ)} failed")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
