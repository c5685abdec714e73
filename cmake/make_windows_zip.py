#!/usr/bin/env python3
"""Packs the Windows programs and the read-me into a zip with one folder inside.

Usage: make_windows_zip.py OUTPUT.zip FOLDER README [PROGRAM...]
The read-me (UTF-8) is stored with Windows line ends and a byte-order mark, which Notepad
takes as UTF-8. Every entry gets the same fixed time, so the same input gives the same zip.
"""

import os
import sys
import zipfile

FIXED_TIME = (2026, 12, 20, 0, 0, 0)


def add(archive, name, data, executable=False):
    info = zipfile.ZipInfo(name, FIXED_TIME)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = (0o755 if executable else 0o644) << 16
    archive.writestr(info, data)


def main():
    output, folder, readme, *programs = sys.argv[1:]
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    readme_bytes = "\ufeff".encode() + text.replace("\r\n", "\n").replace("\n", "\r\n").encode()
    with zipfile.ZipFile(output + ".part", "w") as archive:
        add(archive, f"{folder}/README.txt", readme_bytes)
        for program in sorted(programs, key=os.path.basename):
            with open(program, "rb") as f:
                add(archive, f"{folder}/{os.path.basename(program)}", f.read(), executable=True)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main()
