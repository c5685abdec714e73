#!/usr/bin/env python3
"""Writes the page's script: the source with the constants it shares with the C++ side put in
place of its one marker line, as the constants program prints them.

make_page_script.py NODE CONSTANTS_PROGRAM SOURCE OUTPUT
"""
import subprocess
import sys

MARKER = "  // @PAGE_CONSTANTS@\n"


def main():
    node, program, source, output = sys.argv[1:]
    constants = subprocess.run([node, program], check=True, capture_output=True,
                               text=True).stdout
    with open(source, encoding="utf-8") as f:
        script = f.read()
    if script.count(MARKER) != 1:
        sys.exit(f"{source}: expected the line {MARKER.strip()!r} exactly once")
    with open(output, "w", encoding="utf-8") as f:
        f.write(script.replace(MARKER, constants))


if __name__ == "__main__":
    main()
