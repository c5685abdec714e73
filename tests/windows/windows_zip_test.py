#!/usr/bin/env python3
"""The Windows zip: one folder with the programs, the read-me, the licence and the notices;
one fixed time on every entry; the texts with Windows line ends; and the read-me's Japanese and
English sections each list every exit status that varnodel-calc.exe's --help lists.

Usage: windows_zip_test.py ZIP FOLDER WINE_RUN SESSION PROGRAM... (the programs as built, the
first one varnodel-calc.exe)
Prints what failed; exit status 0 when nothing did.
"""

import os
import re
import subprocess
import sys
import zipfile

TEXTS = ("LICENSE.txt", "README.txt", "THIRD-PARTY-NOTICES.txt")
FIXED_TIME = (2026, 12, 20, 0, 0, 0)
STATUS_LINE = re.compile(r"^  (\d+)  ", re.M)
# The read-me's section heading and the line that opens its list of statuses.
README_SECTIONS = (("日本語", "終了ステータス"), ("English", "Exit status"))
NOTICE_PARTS = ("mingw-w64 runtime", "winpthreads", "libstdc++", "libgcc",
                "GCC RUNTIME LIBRARY EXCEPTION", "Version 3.1")


def help_statuses(wine_run, session, calc):
    env = dict(os.environ, LC_ALL="C", LANG="C")
    result = subprocess.run([wine_run, session, calc, "--help"], capture_output=True, env=env,
                            check=True)
    text = result.stdout.decode("utf-8").replace("\r\n", "\n")
    return STATUS_LINE.findall(text[text.find("Exit status:"):])


def readme_statuses(text, heading, opening):
    """The statuses listed after `opening` in the section that starts at `heading`."""
    section = text[text.find(heading + "\n"):]
    for other, _ in README_SECTIONS:
        if other != heading and section.find(other + "\n") > 0:
            section = section[:section.find(other + "\n")]
    start = section.find(opening)
    if start < 0:
        return []
    listing = section[start:]
    listing = listing[:listing.find("\n\n")] if "\n\n" in listing else listing
    return STATUS_LINE.findall(listing)


def main():
    zip_path, folder, wine_run, session, *programs = sys.argv[1:]
    failures = []
    with zipfile.ZipFile(zip_path) as archive:
        infos = archive.infolist()
        names = [info.filename for info in infos]
        expected = sorted(f"{folder}/{name}"
                          for name in (*TEXTS, *(os.path.basename(p) for p in programs)))
        if names != expected:
            failures.append(f"the zip holds {names}, not {expected}")
        failures += [f"{info.filename} has the time {info.date_time}, not {FIXED_TIME}"
                     for info in infos if info.date_time != FIXED_TIME]
        texts = {}
        for name in TEXTS:
            if f"{folder}/{name}" not in names:
                continue
            data = archive.read(f"{folder}/{name}")
            if data.replace(b"\r\n", b"").count(b"\n") or not data.endswith(b"\r\n"):
                failures.append(f"{name} has line ends other than CR LF")
            texts[name] = data.decode("utf-8-sig").replace("\r\n", "\n")
        for program in programs:
            entry = f"{folder}/{os.path.basename(program)}"
            if entry in names:
                with open(program, "rb") as f:
                    if archive.read(entry) != f.read():
                        failures.append(f"{entry} is not the program as built")

    readme = texts.get("README.txt", "")
    if readme and not readme.startswith("Varnodel "):
        failures.append("the read-me does not start with the program's name")
    if "LICENSE.txt" in texts and not texts["LICENSE.txt"].startswith("MIT License\n"):
        failures.append("LICENSE.txt is not the MIT licence")
    notices = texts.get("THIRD-PARTY-NOTICES.txt", "")
    failures += [f"the notices do not name {part}" for part in NOTICE_PARTS
                 if part not in notices]

    statuses = help_statuses(wine_run, session, programs[0])
    if not statuses:
        failures.append("no exit statuses in --help")
    for heading, opening in README_SECTIONS:
        listed = readme_statuses(readme, heading, opening)
        if listed != statuses:
            failures.append(f"the read-me's {heading} section lists the exit statuses {listed}, "
                            f"--help lists {statuses}")

    for failure in failures:
        print(failure)
    print("the zip is complete" if not failures else f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
