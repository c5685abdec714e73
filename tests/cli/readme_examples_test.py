#!/usr/bin/env python3
"""The README's varnodel-calc examples hold for the built program.

Every command line of a ```console block that runs varnodel-calc is run with bash, the built
program first on PATH; what follows it up to the next command is what it must print, lines
starting with "varnodel-calc: " on standard error and the others on standard output. The
README must also show both modes, their options and every exit status.

Usage: readme_examples_test.py README.md PROGRAM_DIR
"""

import os
import re
import subprocess
import sys

REQUIRED = ["--table", "--format=tsv", "--batch", "--line-buffered", "-h`/`--help",
            "| 0 |", "| 1 |", "| 2 |", "| 3 |", "| 4 |"]


def examples(text):
    for block in re.findall(r"```console\n(.*?)```", text, re.S):
        command, expected = None, []
        for line in block.splitlines():
            if line.startswith("$ "):
                if command is not None:
                    yield command, expected
                command, expected = line[2:], []
            else:
                expected.append(line)
        if command is not None:
            yield command, expected


def main(readme, program_dir):
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    failures = [f"the README does not mention {part}" for part in REQUIRED if part not in text]
    env = {"PATH": program_dir + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")}
    count = 0
    for command, expected in examples(text):
        if "varnodel-calc" not in command:
            continue
        count += 1
        # The README shows the build folder's path in places; the program is on PATH here.
        command = command.replace("build/cli/varnodel-calc", "varnodel-calc")
        result = subprocess.run(["bash", "-c", command], env=env, capture_output=True)
        out = result.stdout.decode("utf-8", "replace").splitlines()
        err = result.stderr.decode("utf-8", "replace").splitlines()
        want_err = [line for line in expected if line.startswith("varnodel-calc: ")]
        want_out = [line for line in expected if not line.startswith("varnodel-calc: ")]
        if out != want_out or err != want_err:
            failures.append(f"$ {command}\n  expected out {want_out}\n  printed      {out}\n"
                            f"  expected err {want_err}\n  printed      {err}")
    if count == 0:
        failures.append("no varnodel-calc example found")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
