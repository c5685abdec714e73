#!/usr/bin/env python3
"""The Windows zip: one folder with the programs, the read-me, the licence and the notices;
one fixed time on every entry; the texts with Windows line ends; and the read-me's Japanese and
English sections each list every exit status of varnodel-calc.exe, in the words its --help
gives it in that language (line breaks and runs of blanks aside).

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
# The read-me's section heading, the line that opens its list of statuses, and the locale and
# heading of --help in that language.
README_SECTIONS = (("日本語", "終了ステータス", "ja_JP.UTF-8", "終了ステータス:"),
                   ("English", "Exit status", "C", "Exit status:"))
NOTICE_PARTS = ("mingw-w64 runtime", "winpthreads", "libstdc++", "libgcc",
                "GCC RUNTIME LIBRARY EXCEPTION", "Version 3.1")


def status_entries(listing):
    """{status: its words} of the statuses in `listing`, one entry to the next, with line
    breaks and runs of blanks as one blank."""
    starts = list(STATUS_LINE.finditer(listing))
    entries = {}
    for i, start in enumerate(starts):
        end = starts[i + 1].start() if i + 1 < len(starts) else len(listing)
        entries[start.group(1)] = " ".join(listing[start.end():end].split())
    return entries


def help_statuses(wine_run, session, calc, locale, heading):
    env = dict(os.environ, WINE_RUN_LC_ALL=locale)
    result = subprocess.run([wine_run, session, calc, "--help"], capture_output=True, env=env,
                            check=True)
    text = result.stdout.decode("utf-8").replace("\r\n", "\n")
    if heading not in text:
        return {}
    listing = text[text.find(heading):]
    return status_entries(listing[:listing.find("\n\n")] if "\n\n" in listing else listing)


def readme_statuses(text, heading, opening):
    """The statuses listed after `opening` in the section that starts at `heading`."""
    section = text[text.find(heading + "\n"):]
    for other, *_ in README_SECTIONS:
        if other != heading and section.find(other + "\n") > 0:
            section = section[:section.find(other + "\n")]
    start = section.find(opening)
    if start < 0:
        return {}
    listing = section[start:]
    listing = listing[:listing.find("\n\n")] if "\n\n" in listing else listing
    return status_entries(listing)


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

    for heading, opening, locale, help_heading in README_SECTIONS:
        statuses = help_statuses(wine_run, session, programs[0], locale, help_heading)
        if not statuses:
            failures.append(f"no exit statuses in the {heading} --help")
        listed = readme_statuses(readme, heading, opening)
        if sorted(listed) != sorted(statuses):
            failures.append(f"the read-me's {heading} section lists the exit statuses "
                            f"{sorted(listed)}, --help lists {sorted(statuses)}")
        failures += [f"the read-me's {heading} section gives status {status} as {listed[status]!r}, "
                     f"--help as {words!r}"
                     for status, words in statuses.items()
                     if status in listed and listed[status] != words]

    for failure in failures:
        print(failure)
    print("the zip is complete" if not failures else f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
