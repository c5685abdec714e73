#!/usr/bin/env python3
"""Writes the entries of a gettext catalogue (a .po file) as C++ initialisers, for a program
that carries its catalogue inside: one '{"english", "translation"},' line an entry, sorted by
the bytes of the English text. The header, fuzzy entries, untranslated ones and obsolete ones
are left out.

Usage: make_catalog.py PO_FILE OUTPUT
"""

import os
import re
import sys

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "r": "\r", "a": "\a", "b": "\b",
           "f": "\f", "v": "\v"}


def unquote(text):
    body = text.strip()
    if not (body.startswith('"') and body.endswith('"')):
        raise ValueError(f"not a quoted string: {text!r}")
    return re.sub(r"\\(.)", lambda m: ESCAPES[m.group(1)], body[1:-1])


def entries(path):
    """(msgid, msgstr, flags) of each entry of the .po file at `path`."""
    found = []
    msgid = msgstr = None
    flags = set()
    current = None

    def finish():
        if msgid is not None:
            found.append((msgid, msgstr or "", flags))

    with open(path, encoding="utf-8") as po:
        for line in po:
            line = line.rstrip("\n")
            if line.startswith("#~") or not line.strip():
                continue
            if line.startswith("#,"):
                finish()
                msgid = msgstr = None
                current = None
                flags = {f.strip() for f in line[2:].split(",")}
            elif line.startswith("#"):
                continue
            elif line.startswith("msgid_plural") or line.startswith("msgstr["):
                raise ValueError(f"{path}: plural forms are not supported")
            elif line.startswith("msgid "):
                if current == "msgstr":
                    finish()
                    flags = set()
                msgid, msgstr, current = unquote(line[6:]), None, "msgid"
            elif line.startswith("msgstr "):
                msgstr, current = unquote(line[7:]), "msgstr"
            elif line.startswith('"'):
                if current == "msgid":
                    msgid += unquote(line)
                elif current == "msgstr":
                    msgstr += unquote(line)
                else:
                    raise ValueError(f"{path}: a string outside an entry: {line!r}")
            else:
                raise ValueError(f"{path}: cannot read {line!r}")
    finish()
    return found


def quote(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ord(ch) < 0x20:
            out.append(f"\\{ord(ch):03o}")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def main(po_path, output):
    kept = [(msgid, msgstr) for msgid, msgstr, flags in entries(po_path)
            if msgid and msgstr and "fuzzy" not in flags]
    kept.sort(key=lambda entry: entry[0].encode("utf-8"))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="utf-8") as out:
        out.write(f"// Generated from {po_path.rsplit('/', 1)[-1]} by make_catalog.py; "
                  "do not edit.\n")
        for msgid, msgstr in kept:
            out.write(f"{{{quote(msgid)},\n {quote(msgstr)}}},\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
