#!/usr/bin/env python3
"""varnodel-calc's catalogues are complete and clean: msgfmt --check passes on each LANG.po of
po/LINGUAS without a warning, and each holds a translation, neither fuzzy nor empty, for every
text the sources of po/POTFILES.in give Tr() (collected afresh with xgettext), with the same
format flags, and nothing besides. Every source of the program that calls Tr() is listed.

Usage: po_catalogue_test.py SOURCE_DIR
"""

import glob
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cli"))
import make_catalog  # noqa: E402


def lines_of(path):
    with open(path, encoding="utf-8") as listing:
        return [line.strip() for line in listing if line.strip() and not line.startswith("#")]


def main(source_dir):
    failures = []
    po_dir = os.path.join(source_dir, "po")
    sources = lines_of(os.path.join(po_dir, "POTFILES.in"))
    for path in sorted(glob.glob(os.path.join(source_dir, "cli", "*.cpp"))):
        relative = os.path.relpath(path, source_dir)
        with open(path, encoding="utf-8") as source:
            if re.search(r"\bTr\(\"", source.read()) and relative not in sources:
                failures.append(f"{relative} calls Tr() but is not in po/POTFILES.in")

    with tempfile.TemporaryDirectory() as folder:
        template = os.path.join(folder, "varnodel-calc.pot")
        done = subprocess.run(
            ["xgettext", "--language=C++", "--from-code=UTF-8", "--keyword=Tr",
             "--flag=Tr:1:c-format", "--msgid-bugs-address=", "--no-location", "-o", template,
             *sources], cwd=source_dir, capture_output=True, text=True)
        if done.returncode != 0:
            print(f"FAIL: xgettext: {done.stderr}")
            return 1
        wanted = {msgid: flags - {"fuzzy"} for msgid, _, flags in make_catalog.entries(template)
                  if msgid}

    for lang in lines_of(os.path.join(po_dir, "LINGUAS")):
        po = os.path.join(po_dir, f"{lang}.po")
        done = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, po],
                              capture_output=True, text=True)
        report = done.stderr.strip()
        if done.returncode != 0 or not re.fullmatch(r"\d+ translated messages?\.", report):
            failures.append(f"msgfmt --check {lang}.po: {report}")
        have = {msgid: (msgstr, flags) for msgid, msgstr, flags in make_catalog.entries(po)
                if msgid}
        for msgid, flags in wanted.items():
            if msgid not in have:
                failures.append(f"{lang}.po has no entry for {msgid!r}")
                continue
            msgstr, have_flags = have[msgid]
            if not msgstr or "fuzzy" in have_flags:
                failures.append(f"{lang}.po does not translate {msgid!r}")
            if "c-format" in flags and "c-format" not in have_flags:
                failures.append(f"{lang}.po lacks the c-format flag of {msgid!r}")
        for msgid in have.keys() - wanted.keys():
            failures.append(f"{lang}.po translates {msgid!r}, which no source has")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"{len(wanted)} texts translated in every catalogue")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
