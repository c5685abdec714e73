#!/usr/bin/env python3
"""varnodel-calc's manual page lists every exit status the program has, as its --help does.

Usage: manual_page_test.py MANUAL_PAGE PROGRAM
Rendered with man -l, the page's EXIT STATUS section lists each status that PROGRAM's --help
lists under "Exit status:".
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
    help_statuses = help_text[help_text.find("Exit status:"):]
    statuses = re.findall(r"^  (\d+)  ", help_statuses, re.M)
    failures = [] if statuses else ["no exit statuses in --help"]
    if "EXIT STATUS" not in text:
        failures.append("the page has no EXIT STATUS section")
    exit_section = text[text.find("EXIT STATUS"):]
    exit_section = exit_section[:exit_section.find("ENVIRONMENT")]
    for status in statuses:
        if not re.search(rf"^\s*{status}(\s|$)", exit_section, re.M):
            failures.append(f"the page does not list exit status {status}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
