#!/usr/bin/env python3
"""varnodel-calc's manual page lists every exit status the program has, as its --help does.

Usage: manual_page_test.py MANUAL_PAGE PROGRAM [ja]
Rendered with man -l, the page's EXIT STATUS section lists each status that PROGRAM's --help
lists under "Exit status:"; with ja, the Japanese page's 終了ステータス section against the
Japanese --help, and the page renders without a warning.
"""

import os
import re
import subprocess
import sys


# The headings of each language: of the help's statuses, and the page's sections.
HEADINGS = {
    "en": ("Exit status:", "EXIT STATUS", "ENVIRONMENT", "C"),
    "ja": ("終了ステータス:", "終了ステータス", "環境変数", "ja_JP.UTF-8"),
}


def main(page, program, language="en"):
    help_heading, exit_heading, next_heading, locale = HEADINGS[language]
    env = dict(os.environ, MANWIDTH="100", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8")
    rendered = subprocess.run(["man", "--warnings", "--no-hyphenation", "--no-justification",
                               "-l", page], env=env, capture_output=True, text=True)
    if rendered.returncode != 0:
        print(f"FAIL: man -l {page}: {rendered.stderr.strip()}")
        return 1
    failures = []
    if language != "en" and rendered.stderr:
        failures.append(f"man warns: {rendered.stderr.strip()}")
    # Overstrikes for bold and underline, should a pager's formatting be kept.
    text = re.sub(r".\x08", "", rendered.stdout)
    help_env = {k: v for k, v in os.environ.items() if k != "LANGUAGE"}
    help_env["LC_ALL"] = locale
    help_text = subprocess.run([program, "--help"], env=help_env, capture_output=True,
                               text=True).stdout
    help_statuses = help_text[help_text.find(help_heading):] if help_heading in help_text else ""
    statuses = re.findall(r"^  (\d+)  ", help_statuses, re.M)
    if not statuses:
        failures.append(f"no exit statuses under {help_heading!r} in --help")
    if not re.search(rf"^{exit_heading}$", text, re.M):
        failures.append(f"the page has no {exit_heading} section")
    exit_section = text[text.find(f"\n{exit_heading}\n"):]
    exit_section = exit_section[:exit_section.find(f"\n{next_heading}\n")]
    for status in statuses:
        if not re.search(rf"^\s*{status}(\s|$)", exit_section, re.M):
            failures.append(f"the page does not list exit status {status}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
