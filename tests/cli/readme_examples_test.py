#!/usr/bin/env python3
"""The documentation's varnodel-calc examples hold for the built program.

The documentation is the README, every page of docs/, bench/README.md and fuzz/README.md.
Every command line of a ```console block that runs varnodel-calc is run with bash, the built
program first on PATH; what follows it up to the next command is what it must print, lines
starting with "varnodel-calc: " on standard error and the others on standard output. The
options and exit statuses themselves are the manual page's to list (manual_page_test.py).

Usage: readme_examples_test.py SOURCE_DIR PROGRAM_DIR
"""

import glob
import os
import re
import subprocess
import sys



def documentation(source_dir):
    pages = [os.path.join(source_dir, "README.md")]
    pages += sorted(glob.glob(os.path.join(source_dir, "docs", "*.md")))
    pages += [os.path.join(source_dir, folder, "README.md") for folder in ("bench", "fuzz")]
    return pages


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


def main(source_dir, program_dir):
    failures = []
    blocks = []
    for page in documentation(source_dir):
        try:
            with open(page, encoding="utf-8") as f:
                blocks += list(examples(f.read()))
        except OSError as error:
            failures.append(f"cannot read {page}: {error}")
    env = {"PATH": program_dir + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")}
    count = 0
    for command, expected in blocks:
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
        failures.append("no varnodel-calc example found in the documentation")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
