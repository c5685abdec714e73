#!/usr/bin/env python3
"""Two builds give the same output, line for line: the native program runs natively and the
other build's program through its RUNNER (Wine, node) or natively, both with the same
ARGUMENTs.

Usage: compare_builds.py [--requests | --requests-from REQUEST_PROGRAM] [--name NAME] [--until PREFIX]
                         [--runner PART]... NATIVE_PROGRAM OTHER_PROGRAM [ARGUMENT...]
Each --runner PART is one word of the command that runs OTHER_PROGRAM (wine_run.sh SESSION, or
node); NAME names that build in the messages. With --requests, both read a large set of random
requests of the calculator's shape (d up to 100,000, up to 5,000 draws, whole or with
decimals, targets with two decimals) from standard input, one a line (the four field texts,
tab-separated, and for the planner's requests the wins, the guaranteed draw and the cost after
them), and answer each with one line. With --requests-from REQUEST_PROGRAM, the
requests are the lines the native REQUEST_PROGRAM prints. Without either their standard input
is empty. With --until, only the lines before the first line that starts with PREFIX are
compared (in both outputs; what follows is the platform's own, as the end of --help).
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
PLANNER_REQUESTS = 20_000

# The planner's requests: at least k wins, a guaranteed draw and a cost, as the fields after the
# four (the road of the planner's own tests, the edges of its range, and no plan at all).
FIXED_PLANNER_REQUESTS = [
    "1\t319\t1000\t\t2", "1\t319\t\t50\t2", "1\t2\t5\t\t5", "1\t2\t1.5\t\t2",
    "1\t319\t\t90\t2\t\t300", "1\t319\t\t90\t\t300\t300", "1\t319\t\t100\t\t300",
    "1\t319\t299\t\t\t300", "1\t100\t100000\t\t1000", "1\t100\t80000\t\t1000",
    "1\t1000000000\t10000000\t\t3", "1\t65536\t\t99.9\t1000", "1\t319\t\t0\t2",
    "0\t319\t\t50\t2", "3\t2\t2.5\t\t2", "1\t1\t\t50\t3", "0\t319\t\t50\t\t300",
    "1\t319\t1e999\t\t3", "1\t319\t\t50\t\t\t0",
]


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
    rows += FIXED_PLANNER_REQUESTS
    for _ in range(PLANNER_REQUESTS):
        n, d = probability()
        k = rng.choice([1, 2, 3, 5, 10, 30, 100, 1000]) if rng.random() < 0.9 else rng.randint(1, 1000)
        pity = str(rng.randint(1, 3 * int(d))) if k == 1 and rng.random() < 0.3 else ""
        cost = f"{rng.uniform(0, 1000):.2f}" if rng.random() < 0.3 else ""
        if rng.random() < 0.5:
            r = f"{rng.uniform(0, 3 * k * int(d) / max(int(n), 1)):.2f}"
            rows.append(f"{n}\t{d}\t{r}\t\t{k}\t{pity}\t{cost}")
        else:
            p = f"{rng.uniform(0, 100):.2f}" if rng.random() < 0.97 else "100"
            rows.append(f"{n}\t{d}\t\t{p}\t{k}\t{pity}\t{cost}")
    return rows


def run(command, text, refused=None):
    """The lines of standard output. A --batch run whose requests include lines it refuses
    (status 3) is an answer too: its status and standard error go into `refused`."""
    result = subprocess.run(command, input=text, capture_output=True, check=False)
    if result.returncode != 0 and not (result.returncode == 3 and refused is not None):
        sys.exit(f"{' '.join(command)} failed ({result.returncode}): "
                 f"{result.stderr.decode(errors='replace')}")
    if refused is not None:
        refused.append((result.returncode, result.stderr.replace(b"\r\n", b"\n")))
    # The Windows C runtime writes a text-mode stream.
    return result.stdout.replace(b"\r\n", b"\n").split(b"\n")[:-1]


def main():
    argv = sys.argv[1:]
    with_requests = False
    request_program = None
    name = "other"
    runner = []
    until = None
    while argv and argv[0] in ("--requests", "--requests-from", "--name", "--runner", "--until"):
        option = argv.pop(0)
        if option == "--requests":
            with_requests = True
        elif option == "--requests-from":
            with_requests = True
            request_program = argv.pop(0)
        elif option == "--name":
            name = argv.pop(0)
        elif option == "--until":
            until = argv.pop(0).encode()
        else:
            runner.append(argv.pop(0))
    native, other, *arguments = argv
    for program in (native, request_program):
        if program is not None and not os.access(program, os.X_OK):
            print(f"SKIP: no native program at {program}")
            return 77
    if request_program is not None:
        rows = [row.decode() for row in run([request_program], b"")]
    else:
        rows = requests() if with_requests else []
    text = ("\n".join(rows) + "\n").encode() if rows else b""
    native_refused, other_refused = [], []
    native_out = run([native, *arguments], text, native_refused if with_requests else None)
    other_out = run([*runner, other, *arguments], text, other_refused if with_requests else None)
    if until is not None:
        for lines in (native_out, other_out):
            cut = next((i for i, line in enumerate(lines) if line.startswith(until)), None)
            if cut is None:
                print(f"FAIL: no line starts with {until.decode()!r}")
                return 1
            del lines[cut:]
    if native_refused != other_refused:
        print(f"FAIL: native {native_refused!r}, {name} {other_refused!r}: the lines refused "
              "differ")
        return 1
    if with_requests and (len(native_out) != len(rows) or len(other_out) != len(rows)):
        print(f"FAIL: {len(rows)} requests, {len(native_out)} native and "
              f"{len(other_out)} {name} answers")
        return 1
    if not with_requests:
        if len(native_out) != len(other_out) or not native_out:
            print(f"FAIL: {len(native_out)} native and {len(other_out)} {name} lines")
            return 1
        rows = [f"line {i + 1}" for i in range(len(native_out))]
    differ = [(r, a, b) for r, a, b in zip(rows, native_out, other_out) if a != b]
    for row, a, b in differ[:10]:
        print(f"differs: {row!r}: native {a!r}, {name} {b!r}")
    print(f"{len(rows) - len(differ)} passed, {len(differ)} failed")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
