#!/usr/bin/env python3
"""varnodel-calc as a process: batch throughput, start-up against bc, and a long argument.

- batch: `varnodel-calc --batch` over 1,000,000 request lines from a file into /dev/null,
  pinned to one CPU; the median of the runs in requests per second. Goal: at least 100,000.
- start-up: `varnodel-calc 1 319 --draws 319` against `bc -l` computing the same formula,
  100 * (1 - e(319 * l((319 - 1) / 319))), start to exit, timed by hyperfine in rounds of
  alternating order; beside it the instructions of both under callgrind. Goal: the median time
  at most bc's.
- long argument: the same request with a draws text of 131,071 bytes (the longest argument
  the kernel passes) against one of three bytes: instructions under callgrind (the program's
  own work; goal at most 1.10 times) and times by hyperfine, beside /bin/true given the same
  arguments (what passing the argument costs the system itself).

Usage: run_calc_cli.py --calc PATH [--runs N]
Exit status: 0 every goal met, 1 a goal missed, 2 could not run.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BATCH_LINES = 1_000_000
BATCH_GOAL = 100_000          # requests per second, at least
STARTUP_GOAL = 1.0            # varnodel-calc / bc, at most
LONG_ARGUMENT_GOAL = 1.10     # long / short instructions, at most
LONG_ARGUMENT_BYTES = 131071  # MAX_ARG_STRLEN less the terminator
REQUEST_LINES = ["1\t319\t319\n", "1\t319\t\t50\n", "1\t319\t\t100\n", "3\t10\t2.5\r\n",
                 "1\t100\t\t99\n", "1\t319\n", "1\t2\t2\t75\n", "1d2\t1/319\t\t12.5\n"]


class RunError(Exception):
    pass


def one_cpu():
    return min(os.sched_getaffinity(0))


def batch_seconds(calc, input_path, out_path):
    cpu = one_cpu()
    with open(input_path, "rb") as stdin, open(out_path, "wb") as stdout:
        start = time.perf_counter()
        code = subprocess.call([calc, "--batch"], stdin=stdin, stdout=stdout,
                               preexec_fn=lambda: os.sched_setaffinity(0, {cpu}))
        seconds = time.perf_counter() - start
    if code != 0:
        raise RunError(f"varnodel-calc --batch ended with status {code}")
    return seconds


def measure_batch(calc, work, runs):
    input_path = os.path.join(work, "requests.tsv")
    with open(input_path, "w", encoding="utf-8", newline="") as f:
        for i in range(BATCH_LINES):
            f.write(REQUEST_LINES[i % len(REQUEST_LINES)])
    answers = os.path.join(work, "answers.tsv")
    batch_seconds(calc, input_path, answers)
    with open(answers, "rb") as f:
        lines = f.read().count(b"\n")
    if lines != BATCH_LINES:
        raise RunError(f"--batch gave {lines} lines for {BATCH_LINES} requests")
    seconds = statistics.median(batch_seconds(calc, input_path, os.devnull)
                                for _ in range(runs))
    return BATCH_LINES / seconds


def hyperfine_medians(commands, runs, parameters=()):
    """Median seconds of each command, pooled over rounds of alternating order."""
    times = {command: [] for command in commands}
    for round_index in range(3):
        order = commands if round_index % 2 == 0 else list(reversed(commands))
        with tempfile.NamedTemporaryFile(suffix=".json") as report:
            args = ["hyperfine", "-N", "--style", "none", "--warmup", "10", "--runs", str(runs),
                    "--export-json", report.name]
            for name, value in parameters:
                args += ["-L", name, value]
            result = subprocess.run(args + list(order), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.PIPE, text=True)
            if result.returncode != 0:
                raise RunError(f"hyperfine failed: {result.stderr.strip()[:500]}")
            for entry in json.load(open(report.name, encoding="utf-8"))["results"]:
                for command in commands:
                    if entry["command"] == expand(command, parameters):
                        times[command] += entry["times"]
    return {command: statistics.median(values) for command, values in times.items()}


def expand(command, parameters):
    for name, value in parameters:
        command = command.replace("{" + name + "}", value)
    return command


def instructions(args, stdin_path=os.devnull):
    with open(stdin_path, "rb") as stdin:
        result = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"]
                                + args, stdin=stdin, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
    found = re.search(r"Collected : (\d+)", result.stderr)
    if not found:
        raise RunError(f"callgrind gave no count for {args[0]}: {result.stderr[-300:]}")
    return int(found.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--runs", type=int, default=15)
    options = parser.parse_args()
    calc = os.path.abspath(options.calc)
    for tool in ("hyperfine", "bc", "valgrind"):
        if shutil.which(tool) is None:
            print(f"{tool} is not installed (scripts/bootstrap installs it)", file=sys.stderr)
            return 2
    hyper_runs = max(50, options.runs * 10)
    rows = []
    all_met = True
    with tempfile.TemporaryDirectory(prefix="varnodel-calc-bench-") as work:
        try:
            rate = measure_batch(calc, work, min(options.runs, 5))

            formula = os.path.join(work, "formula.bc")
            with open(formula, "w", encoding="ascii") as f:
                f.write("scale=20\n100*(1-e(319*l((319-1)/319)))\nquit\n")
            mine = f"{calc} 1 319 --draws 319"
            theirs = f"bc -l {formula}"
            startup = hyperfine_medians([mine, theirs], hyper_runs)
            mine_instructions = instructions(mine.split())
            bc_instructions = instructions(theirs.split())

            long_text = "3" * LONG_ARGUMENT_BYTES
            parameters = [("long", long_text)]
            long_cmd, short_cmd = f"{calc} 1 319 --draws {{long}}", f"{calc} 1 319 --draws 333"
            true_long, true_short = "/bin/true 1 319 --draws {long}", "/bin/true 1 319 --draws 333"
            argument = hyperfine_medians([long_cmd, short_cmd, true_long, true_short], hyper_runs,
                                         parameters)
            long_instructions = instructions([calc, "1", "319", "--draws", long_text])
            short_instructions = instructions([calc, "1", "319", "--draws", "333"])
        except (RunError, OSError) as error:
            print(error, file=sys.stderr)
            return 2

    print("== varnodel-calc as a process (hyperfine medians of "
          f"3 x {hyper_runs} runs; callgrind instructions)")
    met = rate >= BATCH_GOAL
    all_met &= met
    print(f"batch      {rate:>12,.0f} requests/s on one CPU   goal >= {BATCH_GOAL:,}  "
          f"{'met' if met else 'MISSED'}")
    print(f"{'measure':<26} {'varnodel-calc':>14} {'baseline':>14} {'ratio':>7}  goal")
    ratio = startup[mine] / startup[theirs]
    met = ratio <= STARTUP_GOAL
    all_met &= met
    print(f"{'start-up time, bc -l':<26} {startup[mine] * 1e3:>11.3f} ms {startup[theirs] * 1e3:>11.3f} ms "
          f"{ratio:>7.3f}  <= {STARTUP_GOAL:.2f} {'met' if met else 'MISSED'}")
    print(f"{'start-up instructions, bc':<26} {mine_instructions:>14,} {bc_instructions:>14,} "
          f"{mine_instructions / bc_instructions:>7.3f}")
    ratio = long_instructions / short_instructions
    met = ratio <= LONG_ARGUMENT_GOAL
    all_met &= met
    print(f"{'128 KiB arg instructions':<26} {long_instructions:>14,} {short_instructions:>14,} "
          f"{ratio:>7.3f}  <= {LONG_ARGUMENT_GOAL:.2f} {'met' if met else 'MISSED'}")
    print(f"{'128 KiB arg time':<26} {argument[long_cmd] * 1e3:>11.3f} ms "
          f"{argument[short_cmd] * 1e3:>11.3f} ms {argument[long_cmd] / argument[short_cmd]:>7.3f}")
    print(f"{'  the same for /bin/true':<26} {argument[true_long] * 1e3:>11.3f} ms "
          f"{argument[true_short] * 1e3:>11.3f} ms {argument[true_long] / argument[true_short]:>7.3f}")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
