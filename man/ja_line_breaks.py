#!/usr/bin/env python3
"""Lets troff break the lines of a Japanese manual page between characters, as Japanese text
is set: writes the page with an invisible break point (\\:) after each Japanese character of
its text lines, except before a mark that must not start a line (、。）」 and the like) and
at the end of a line, and joins a Japanese text line to a next one that starts in Japanese
without troff's space between them. Request lines and example blocks (.EX to .EE) are kept as
they are.

Usage: ja_line_breaks.py INPUT OUTPUT
"""

import sys

NO_LINE_START = set("、。，．・：；？！）」』】〉》ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ")


def japanese(ch):
    code = ord(ch)
    return (0x3000 <= code <= 0x30FF or 0x4E00 <= code <= 0x9FFF or 0xFF00 <= code <= 0xFFEF)


def with_breaks(line):
    out = []
    for i, ch in enumerate(line):
        out.append(ch)
        after = line[i + 1] if i + 1 < len(line) else ""
        if japanese(ch) and after and after not in NO_LINE_START and after != "\\":
            out.append("\\:")
    return "".join(out)


def text_line(line):
    return bool(line) and not line.startswith((".", "'"))


def main(source, target):
    example = False
    lines = []
    with open(source, encoding="utf-8") as page:
        source_lines = page.read().split("\n")
    for i, line in enumerate(source_lines):
        following = source_lines[i + 1] if i + 1 < len(source_lines) else ""
        if line.startswith(".EX"):
            example = True
        elif line.startswith(".EE"):
            example = False
        elif not example and text_line(line):
            line = with_breaks(line)
            # Japanese sets no space between sentences: a Japanese line goes on to the next
            # Japanese one without the space that troff puts at a line's end.
            if japanese(line[-1]) and text_line(following) and japanese(following[0]):
                line += "\\c"
        lines.append(line)
    with open(target, "w", encoding="utf-8") as page:
        page.write("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
