#!/usr/bin/env python3
"""Writes the C++ source of the tables of codepage_table.cpp from the C library's iconv "CP932"
(glibc's), so that the table-driven conversion gives iconv's bytes on a system that has no
CP932 of its own. Run on the build host:
    make_cp932_tables.py OUTPUT.cpp
The tables, as platform/codepage/cp932_tables.h declares them:
  - kCp932SingleBytes: the character of each byte that is no lead byte, or kCp932NoCharacter;
  - kCp932DoubleBytes: the character of each lead byte with each second byte from 0x40 to 0xFC,
    or kCp932NoCharacter;
  - kCp932EncodingExceptions: the characters whose code is not the one that reading the two
    tables above backwards in byte order gives (look-alikes of the JIS tables, duplicates of
    NEC and IBM codes, characters that read back as no character), with iconv's code or
    kCp932NoCode.
The script stops with an error, writing nothing, when iconv does anything the tables cannot
say: a sequence that gives more than one character, a character beyond the Basic Multilingual
Plane, a code of more than two bytes, or a second byte outside 0x40-0xFC that forms a pair.
"""

import ctypes
import ctypes.util
import errno
import os
import sys

NO_CHARACTER = 0xFFFF
NO_CODE = 0xFFFF
TRAIL_FIRST = 0x40
TRAIL_LAST = 0xFC

_libc = ctypes.CDLL(ctypes.util.find_library("c") or None, use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                        ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                        ctypes.POINTER(ctypes.c_size_t)]
_libc.iconv_close.argtypes = [ctypes.c_void_p]


class Converter:
    def __init__(self, to, source):
        self.cd = _libc.iconv_open(to.encode(), source.encode())
        if self.cd is None or self.cd == ctypes.c_void_p(-1).value:
            sys.exit(f"iconv cannot convert from {source} to {to}")

    def convert(self, data):
        """(output bytes, errno or 0, input bytes consumed) of one whole conversion."""
        _libc.iconv(self.cd, None, None, None, None)
        in_buffer = ctypes.create_string_buffer(data, len(data))
        in_pointer = ctypes.c_char_p(ctypes.addressof(in_buffer))
        in_left = ctypes.c_size_t(len(data))
        out_buffer = ctypes.create_string_buffer(64)
        out_pointer = ctypes.c_char_p(ctypes.addressof(out_buffer))
        out_left = ctypes.c_size_t(64)
        ctypes.set_errno(0)
        result = _libc.iconv(self.cd, ctypes.byref(in_pointer), ctypes.byref(in_left),
                             ctypes.byref(out_pointer), ctypes.byref(out_left))
        error = ctypes.get_errno() if result == ctypes.c_size_t(-1).value else 0
        return out_buffer.raw[:64 - out_left.value], error, len(data) - in_left.value


def is_lead(byte):
    return 0x81 <= byte <= 0x9F or 0xE0 <= byte <= 0xFC


LEADS = [b for b in range(256) if is_lead(b)]


def fail(message):
    sys.exit(f"make_cp932_tables.py: {message}")


def decode_one(decoder, data):
    """The one character `data` reads as, or NO_CHARACTER when iconv stops at its start."""
    out, error, used = decoder.convert(data)
    if error in (errno.EILSEQ, errno.EINVAL) and used == 0 and not out:
        return NO_CHARACTER
    if error or used != len(data) or len(out) != 2:
        fail(f"{data.hex()} reads as {out.hex()} (errno {error}, {used} bytes used)")
    value = int.from_bytes(out, "big")
    if 0xD800 <= value <= 0xDFFF or value == NO_CHARACTER:
        fail(f"{data.hex()} reads as U+{value:04X}")
    return value


def encode_one(encoder, character):
    """The code of `character` (one byte b or lead << 8 | trail), or NO_CODE."""
    out, error, used = encoder.convert(character.to_bytes(2, "big"))
    if error == errno.EILSEQ and used == 0 and not out:
        return NO_CODE
    if error or used != 2:
        fail(f"U+{character:04X} gives {out.hex()} (errno {error})")
    if len(out) == 1 and not is_lead(out[0]):
        return out[0]
    if len(out) == 2 and is_lead(out[0]) and TRAIL_FIRST <= out[1] <= TRAIL_LAST:
        return out[0] << 8 | out[1]
    fail(f"U+{character:04X} gives {out.hex()}")
    return NO_CODE


def build_tables():
    decoder = Converter("UTF-16BE", "CP932")
    encoder = Converter("CP932", "UTF-16BE")
    single = [NO_CHARACTER if is_lead(b) else decode_one(decoder, bytes([b])) for b in range(256)]
    double = []
    for lead in LEADS:
        if decode_one(decoder, bytes([lead])) != NO_CHARACTER:
            fail(f"lone lead byte {lead:02x} reads as a character")
        for second in range(256):
            value = decode_one(decoder, bytes([lead, second]))
            if TRAIL_FIRST <= second <= TRAIL_LAST:
                double.append(value)
            elif value != NO_CHARACTER:
                fail(f"{lead:02x}{second:02x} reads as U+{value:04X}")
    # The code that reading the tables backwards gives: the first in byte order.
    backwards = [NO_CODE] * 0x10000
    for byte, value in enumerate(single):
        if value != NO_CHARACTER and backwards[value] == NO_CODE:
            backwards[value] = byte
    for index, value in enumerate(double):
        lead = LEADS[index // (TRAIL_LAST - TRAIL_FIRST + 1)]
        second = TRAIL_FIRST + index % (TRAIL_LAST - TRAIL_FIRST + 1)
        if value != NO_CHARACTER and backwards[value] == NO_CODE:
            backwards[value] = lead << 8 | second
    exceptions = []
    for character in range(0x10000):
        if 0xD800 <= character <= 0xDFFF:
            continue
        code = encode_one(encoder, character)
        if code != backwards[character]:
            exceptions.append((character, code))
    return single, double, exceptions


def rows(values, width, digits):
    for start in range(0, len(values), width):
        yield "    " + " ".join(f"0x{v:0{digits}X}," for v in values[start:start + width])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    single, double, exceptions = build_tables()
    lines = [
        "// Generated at build time by make_cp932_tables.py from the C library's iconv CP932.",
        "",
        '#include "platform/codepage/cp932_tables.h"',
        "",
        "namespace cp932 {",
        "",
        "const std::uint16_t kCp932SingleBytes[256] = {",
        *rows(single, 12, 4),
        "};",
        "",
        "const std::uint16_t kCp932DoubleBytes[kLeadByteCount * kTrailByteCount] = {",
        *rows(double, 12, 4),
        "};",
        "",
        f"const Cp932EncodingException kCp932EncodingExceptions[{len(exceptions)}] = {{",
        *(f"    {{0x{c:04X}, 0x{code:04X}}}," for c, code in exceptions),
        "};",
        "",
        f"const std::size_t kCp932EncodingExceptionCount = {len(exceptions)};",
        "",
        "}  // namespace cp932",
        "",
    ]
    output = sys.argv[1]
    with open(output + ".tmp", "w", encoding="ascii") as file:
        file.write("\n".join(lines))
    os.replace(output + ".tmp", output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
