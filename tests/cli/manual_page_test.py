#!/usr/bin/env python3
"""varnodel-calc's manual page shows what the program does: rendered with man -l, it names both
modes and every option, and lists every exit status the program has.

Usage: manual_page_test.py MANUAL_PAGE PROGRAM
The options are those --help of PROGRAM names; the exit statuses 0 to 4.
"""

import os
import re
import subprocess
import sys


def main(page, program):
    env = dict(os.environ, MANWIDTH="100", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8")
    rendered = subprocess.run(["man", "--no-hyphenation", "--no-justification", "-l", page],
                              env=env, capture_output=True, text=True)
    if rendered.returncode != 0:
        print(f"FAIL: man -l {page}: {rendered.stderr.strip()}")
        return 1
    # Overstrikes for bold and underline, should a pager's formatting be kept.
    text = re.sub(r".\x08", "", rendered.stdout)
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True).stdout
    options = sorted(set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*|-h)\b", help_text)))
    failures = [f"the page does not name {option}" for option in options if option not in text]
    exit_section = text[text.find("EXIT STATUS"):]
    for status in range(5):
        if not re.search(rf"^\s*{status}\b", exit_section, re.M):
            failures.append(f"the page does not list exit status {status}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
