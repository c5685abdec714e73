#!/usr/bin/env python3
"""Writes a C++ source holding PNGs' pixels, already decoded, as premultiplied RGBA bytes.

The program shows its icon as soon as its window opens; handing it the pixels ready to use
spares the start-up a PNG decode. Reads 8-bit RGBA PNGs (colour type 6, not interlaced), the
form res/icon/draw_icon.sh writes.

The first picture becomes `const EmbeddedImage SYMBOL`. With --set, the further pictures
become `const std::span<const EmbeddedImage> SET_SYMBOL`, in the order given (both declared in
platform/embedded_image.h).

Usage: embed_pixels.py INPUT.png OUTPUT.cpp SYMBOL [--set SET_SYMBOL PICTURE.png...]
"""
import os
import struct
import sys
import zlib


def read_rgba(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: needs 8-bit RGBA without interlacing")
    raw = zlib.decompress(idat)
    stride, bpp = width * 4, 4
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(line)
        prev = line
    return width, height, b"".join(rows)


def premultiply(rgba):
    out = bytearray(rgba)
    for i in range(0, len(out), 4):
        alpha = out[i + 3]
        for j in range(3):
            out[i + j] = (out[i + j] * alpha + 127) // 255
    return bytes(out)


def pixel_lines(name, pixels):
    lines = [f"alignas(4) constexpr unsigned char {name}[{len(pixels)}] = {{"]
    for i in range(0, len(pixels), 24):
        lines.append("    " + ",".join(f"0x{b:02x}" for b in pixels[i:i + 24]) + ",")
    lines.append("};")
    return lines


def main():
    args = sys.argv[1:]
    set_symbol, set_sources = None, []
    if "--set" in args:
        at = args.index("--set")
        args, rest = args[:at], args[at + 1:]
        if len(rest) < 2:
            sys.exit(__doc__.strip().splitlines()[-1])
        set_symbol, set_sources = rest[0], rest[1:]
    if len(args) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    source, target, symbol = args
    width, height, rgba = read_rgba(source)
    lines = [
        "// Generated from the application icon by res/icon/embed_pixels.py; do not edit.",
        '#include "platform/embedded_image.h"',
    ]
    if set_symbol:
        lines.append("#include <span>")
    lines += ["", "namespace {"]
    lines += pixel_lines("kPixels", premultiply(rgba))
    entries = []
    for index, path in enumerate(set_sources):
        w, h, data = read_rgba(path)
        lines += pixel_lines(f"kSetPixels{index}", premultiply(data))
        entries.append(f"    {{{w}, {h}, kSetPixels{index}}},")
    if set_symbol:
        lines += ["constexpr EmbeddedImage kSet[] = {"] + entries + ["};"]
    lines += [
        "}  // namespace",
        "",
        f"extern const EmbeddedImage {symbol} = {{{width}, {height}, kPixels}};",
    ]
    if set_symbol:
        lines.append(f"extern const std::span<const EmbeddedImage> {set_symbol}{{kSet}};")
    lines.append("")
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
