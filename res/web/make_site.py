#!/usr/bin/env python3
"""Assembles the static site of the browser build: the page, the page of any other address
(404.html), the program (.js and .wasm), the web backend's script and style sheet, the
manifest, the icons and the service worker, whose cache is named after the program's version
and a digest of every other file, so that any change to the site is a new version. Then an archive of the site for hosting.
The site's scripts go without their lines of comment and their indentation: every byte is sent.

The page carries the calculator's first frame, written here from its template (TEMPLATES, the
JSON of the build's site_templates) and laid out here too, by the backend's own layout
(varnodel_layout.js, run by NODE through res/web/first_frame_style.js), as a window and as a
phone's sheet: the places are rules of the page's style, and the page's one inline script
(res/web/first_frame.js) only picks the sheet on a narrow screen and shows the frame. Its style
sheets (the backend's varnodel_web.css and the page's site.css) are in the page too, so that
nothing stands between the page and its first frame; its Content-Security-Policy allows that
script and that style by their digests. The backend's layout goes in front of the backend's
script, with res/web/first_frame_layout.js, which lays the frame out again where the page's own
measures differ.

Usage: make_site.py OUT_DIR ARCHIVE VERSION SITE_SOURCES ICON_DIR TEMPLATES NODE FILE...
  FILE...  the program's and the backend's files, copied to the site's top folder as they are
           (the backend's style sheet is written into the page instead, its layout script into
           its script)
Exit status: 0 written, 1 a file is missing or the first frame could not be laid out.
"""
import base64
import hashlib
import html
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import zipfile
import zlib

THEME_COLOR = "#3a6ea5"
BACKGROUND_COLOR = "#3a6ea5"
# The icon's pictures the page shows, by the icon's number and size, from the theme's sizes:
# the title bar's (and the favicon) and the About box's.
APP_ICON = 128
PAGE_ICON_SIZES = (32, 64)
# A line that holds only a comment.
COMMENT_LINE = re.compile(r"^\s*//")
# The dialog the page shows first, and the numbers and style bits its first frame reads.
CALCULATOR = 102
IDC_STATIC = -1
WS_VISIBLE = 0x10000000
WS_TABSTOP = 0x00010000
WS_SYSMENU = 0x00080000
BS_TYPEMASK = 0x000F
BS_DEFPUSHBUTTON = 0x0001
SS_TYPEMASK = 0x001F
SS_CENTER = 0x0001
SS_RIGHT = 0x0002
# The base units of the template fonts by their size in CSS px (the average width of A-Z a-z
# and the height, as the backend's layout measures them) where the page's font list resolves
# as in Debian's chromium: the first frame is laid out in these before the page is drawn, and
# again once it is drawn where the page's own differ.
ASSUMED_UNITS = {16: (10, 16)}
LAYOUT_SCRIPT = "varnodel_layout.js"
STYLE_SHEET = "varnodel_web.css"
# A comment of a style sheet.
CSS_COMMENT = re.compile(r"/\*.*?\*/\s*", re.DOTALL)
# A fixed time for every entry of the archive, so that the same site gives the same bytes.
ARCHIVE_TIME = (2026, 1, 1, 0, 0, 0)


def fill(text, values):
    for key, value in values.items():
        text = text.replace(f"@{key}@", value)
    return text


def unfiltered_rows(image, width, height, channels):
    """The scanlines of non-interlaced 8-bit image data, their filters undone."""
    stride = width * channels
    rows = []
    previous = bytes(stride)
    at = 0
    for _ in range(height):
        kind = image[at]
        row = bytearray(image[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 0xFF
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                estimate = left + up - corner
                to_left, to_up, to_corner = (abs(estimate - left), abs(estimate - up),
                                             abs(estimate - corner))
                if to_left <= to_up and to_left <= to_corner:
                    guess = left
                elif to_up <= to_corner:
                    guess = up
                else:
                    guess = corner
                row[i] = (row[i] + guess) & 0xFF
        elif kind != 0:
            raise ValueError(f"PNG filter {kind}")
        rows.append(bytes(row))
        previous = rows[-1]
    return rows


def filtered(rows, channels, kind):
    """The scanlines filtered with one filter, None (0), Sub (1) or Up (2), for every line."""
    out = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        out.append(kind)
        if kind == 0:
            out += row
        elif kind == 1:
            out += row[:channels] + bytes((a - b) & 0xFF for a, b in zip(row[channels:], row))
        else:
            out += bytes((a - b) & 0xFF for a, b in zip(row, previous))
        previous = row
    return bytes(out)


def deflated(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9)
    return packer.compress(data) + packer.flush()


def recompressed_png(data):
    """The PNG `data` with its image data filtered and deflated again for the fewest bytes (of
    the lines as they are, and every line None, Sub or Up), in one IDAT chunk: the same pixels
    once decoded, fewer bytes to send."""
    chunks = []
    at = 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        chunks.append((data[at + 4:at + 8], data[at + 8:at + 8 + length]))
        at += 12 + length
    image = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    candidates = [deflated(image)]
    channels = {2: 3, 6: 4}.get(colour)
    if depth == 8 and interlace == 0 and channels is not None:
        rows = unfiltered_rows(image, width, height, channels)
        for kind in (0, 1, 2):
            candidate = filtered(rows, channels, kind)
            if unfiltered_rows(candidate, width, height, channels) != rows:
                raise ValueError("the pixels changed")
            candidates.append(deflated(candidate))
    best = min(candidates, key=len)
    out = [data[:8]]
    written = False
    for kind, body in chunks:
        if kind == b"IDAT":
            if written:
                continue
            body = best
            written = True
        out.append(struct.pack(">I", len(body)) + kind + body +
                   struct.pack(">I", zlib.crc32(kind + body)))
    recompressed = b"".join(out)
    return recompressed if len(recompressed) < len(data) else data


def copy_png(source, target):
    with open(source, "rb") as picture:
        data = picture.read()
    with open(target, "wb") as written:
        written.write(recompressed_png(data))


def digest_source(text):
    return "sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()


def without_comment_lines(text):
    """A script without its lines of comment, its blank lines and the indentation of the others
    (none of its strings spans lines): every byte is sent."""
    return "".join(line.lstrip(" ") for line in text.splitlines(keepends=True)
                   if line.strip() and not COMMENT_LINE.match(line))


def compact_style(text):
    """A style sheet without its comments and the blanks between its tokens: its lines joined
    (by a blank where a value goes on), no blank after a declaration's colon (none of its
    strings holds one)."""
    out = ""
    for line in CSS_COMMENT.sub("", text).splitlines():
        line = line.strip()
        if not line:
            continue
        if out and out[-1] not in "{;},":
            out += " "
        out += line.replace(": ", ":").replace(" {", "{")
    return out


def attribute(value):
    return html.escape(value, quote=True)


def first_frame_layouts(dialog, node, layout_script, sources):
    """The first frame laid out by the backend's layout as a window and as a sheet (see
    first_frame_style.js), or None where it could not be."""
    narrow = dialog.get("narrow")
    frame = {"font": dialog["font"], "wide": [dialog["cx"], dialog["cy"]],
             "narrow": [narrow["cx"], narrow["cy"]] if narrow else None,
             "units": {str(px): list(units) for px, units in ASSUMED_UNITS.items()},
             "boxes": [{"wide": [item["x"], item["y"], item["cx"], item["cy"]],
                        "narrow": item["narrow"] if narrow and "narrow" in item else None}
                       for item in dialog["items"]]}
    done = subprocess.run([node, os.path.join(sources, "first_frame_style.js"), layout_script],
                          input=json.dumps(frame), capture_output=True, text=True, check=False)
    if done.returncode != 0:
        print(done.stderr, end="", file=sys.stderr)
        return None
    return json.loads(done.stdout)


def first_frame_style(layouts):
    """The first frame's places as rules of the page's style: the window's, and the sheet's where
    the page's script makes the frame a sheet (each box by its place among the client area's)."""
    rules = []
    for scope, layout in (("#vn-first-frame", layouts["window"]),
                          ("#vn-first-frame.vn-sheet", layouts["sheet"])):
        rules.append(f"{scope}>.vn-client{{font:{layout['font']};width:{layout['width']};"
                     f"height:{layout['height']}}}")
        for index, (left, top, width, height) in enumerate(layout["boxes"], start=1):
            rules.append(f"{scope}>.vn-client>:nth-child({index}){{left:{left};top:{top};"
                         f"width:{width};height:{height}}}")
    return "".join(rules)


def first_frame(dialog, title_bar, sheet_query):
    """The calculator's window as the backend's script draws it (varnodel_web.js: openDialog,
    addControl and the labels of showDialog; the names and descriptions that have no text of
    their own on screen as attributes and hidden elements), hidden until the page's script shows
    it, a sheet where `sheet_query` holds: each box with its places in dialog units, wide and
    narrow, for the page to lay it out again."""
    items = dialog["items"]
    narrow = dialog.get("narrow")
    font = json.dumps(dialog["font"], ensure_ascii=False, separators=(",", ":"))
    frame = (f'<div id="vn-first-frame" class="vn-window vn-centred" role="dialog" '
             f'aria-modal="true" aria-labelledby="vn-first-title" hidden '
             f'data-sheet="{attribute(sheet_query)}" data-font="{attribute(font)}" '
             f'data-wide="{dialog["cx"]} {dialog["cy"]}"')
    units = ", ".join(f"{px} {cx} {cy}" for px, (cx, cy) in sorted(ASSUMED_UNITS.items()))
    frame += f' data-units="{units}"'
    if narrow:
        frame += f' data-narrow="{narrow["cx"]} {narrow["cy"]}"'
    parts = [frame + ">", '<div class="vn-titlebar">']
    if dialog["style"] & WS_SYSMENU:
        parts.append('<button type="button" class="vn-sysmenu" tabindex="-1" '
                     f'aria-label="{attribute(title_bar["systemMenu"])}" aria-haspopup="menu">'
                     f'<img alt="" src="icons/{APP_ICON}-64.png"></button>')
    parts.append(f'<span class="vn-caption" id="vn-first-title">{html.escape(dialog["caption"])}'
                 '</span>')
    if dialog["style"] & WS_SYSMENU:
        parts.append('<button type="button" class="vn-close" tabindex="-1" '
                     f'aria-label="{attribute(title_bar["close"])}">×</button>')
    parts.append('</div><form class="vn-client" novalidate>')
    # A static labels the one control that names it; one that labels several stands beside
    # none of them, and each of those is named by its own name. Descriptions are hidden
    # elements, read through aria-describedby and never laid out.
    users = {}
    for item in items:
        if item["label"]:
            users[item["label"]] = users.get(item["label"], 0) + 1
    labelled = {}
    for index, item in enumerate(items):
        if item["class"] == "edit" and item["label"] and users[item["label"]] == 1:
            labelled[item["label"]] = f"vn-first-{index}"
    readers = []
    first_stop = None
    for index, item in enumerate(items):
        element_id = f"vn-first-{index}"
        places = f'data-wide="{item["x"]} {item["y"]} {item["cx"]} {item["cy"]}"'
        if narrow and "narrow" in item:
            places += ' data-narrow="{} {} {} {}"'.format(*item["narrow"])
        hidden = "" if item["style"] & WS_VISIBLE else " hidden"
        described = ""
        if item["description"] and item["class"] != "static":
            readers.append(f'<span id="{element_id}-description" hidden>'
                           f'{html.escape(item["description"])}</span>')
            described = f' aria-describedby="{element_id}-description"'
        if item["class"] == "button":
            default = (item["style"] & BS_TYPEMASK) == BS_DEFPUSHBUTTON
            kind = "submit" if default else "button"
            focus = ""
            if first_stop is None and item["style"] & WS_TABSTOP and item["style"] & WS_VISIBLE:
                first_stop = index
                focus = " autofocus"
            name = ""
            if item["name"] and item["name"] != item["text"].replace("&", ""):
                name = f' aria-label="{attribute(item["name"])}"'
            parts.append(f'<span class="vn-button{" vn-default" if default else ""}" {places}'
                         f'{hidden}><button id="{element_id}" type="{kind}"{focus}{name}'
                         f'{described}>{html.escape(item["text"].replace("&", ""))}</button>'
                         '</span>')
        elif item["class"] == "edit":
            # Named by its label where one names it alone, by its own name otherwise (no box of
            # the page's own to lay out before the frame is drawn).
            name = ""
            if item["name"] and (item["label"] not in labelled or item["name"] != item["label"]):
                name = f' aria-label="{attribute(item["name"])}"'
            if first_stop is None and item["style"] & WS_TABSTOP and item["style"] & WS_VISIBLE:
                first_stop = index
            parts.append(f'<span class="vn-edit" data-id="{item["id"]}" {places}{hidden}>'
                         f'<input id="{element_id}" '
                         f'type="text" value="{attribute(item["text"])}" inputmode="decimal" '
                         'enterkeyhint="go" autocomplete="off" spellcheck="false" '
                         f'autocapitalize="off" autocorrect="off"{name}{described}></span>')
        else:
            align = {SS_CENTER: " vn-center", SS_RIGHT: " vn-right"}.get(
                item["style"] & SS_TYPEMASK, "")
            tag = "span"
            target = ""
            if item["text"] in labelled:
                tag = "label"
                target = f' for="{labelled.pop(item["text"])}"'
            parts.append(f'<{tag} class="vn-static{align}" {places}{hidden}{target}>'
                         f'{html.escape(item["text"])}</{tag}>')
    # The descriptions stand outside the client area, among none of its boxes.
    parts.append("</form>")
    parts.extend(readers)
    parts.append("</div>")
    return "".join(parts)


def main():
    out_dir, archive, version, sources, icon_dir, templates, node = sys.argv[1:8]
    program_files = sys.argv[8:]
    if os.path.isdir(out_dir):
        shutil.rmtree(out_dir)
    os.makedirs(os.path.join(out_dir, "icons"))
    colours = {"THEME_COLOR": THEME_COLOR, "BACKGROUND_COLOR": BACKGROUND_COLOR}

    with open(templates, encoding="utf-8") as source:
        resources = json.load(source)
    dialogs = {dialog["id"]: dialog for dialog in resources["dialogs"]}
    # The backend's files that are written into others: its style sheet into the page, its
    # layout script into its script.
    written_in = {os.path.basename(path): path for path in program_files
               if os.path.basename(path) in (LAYOUT_SCRIPT, STYLE_SHEET)}
    program_files = [path for path in program_files
                     if os.path.basename(path) not in (LAYOUT_SCRIPT, STYLE_SHEET)]
    if CALCULATOR not in dialogs or not all(
            name in written_in and os.path.isfile(written_in[name])
            for name in (LAYOUT_SCRIPT, STYLE_SHEET)):
        print(f"make_site.py: the calculator's template, {LAYOUT_SCRIPT} or {STYLE_SHEET} is "
              "missing", file=sys.stderr)
        return 1
    style = ""
    for path in (written_in[STYLE_SHEET], os.path.join(sources, "site.css")):
        with open(path, encoding="utf-8") as source:
            style += compact_style(source.read())
    layouts = first_frame_layouts(dialogs[CALCULATOR], node, written_in[LAYOUT_SCRIPT], sources)
    if layouts is None:
        return 1
    style += first_frame_style(layouts)
    with open(written_in[LAYOUT_SCRIPT], encoding="utf-8") as source:
        layout_script = without_comment_lines(source.read())
    with open(os.path.join(sources, "first_frame_layout.js"), encoding="utf-8") as source:
        layout_script += without_comment_lines(source.read())
    with open(os.path.join(sources, "first_frame.js"), encoding="utf-8") as source:
        script = without_comment_lines(source.read())
    frame = first_frame(dialogs[CALCULATOR], resources["titleBar"], layouts["query"])
    page = {**colours, "FIRST_FRAME": frame,
            "FIRST_FRAME_SCRIPT": script, "FIRST_FRAME_SCRIPT_HASH": digest_source(script),
            "PAGE_STYLE": style, "PAGE_STYLE_HASH": digest_source(style)}
    for name, values in (("index.html", page), ("manifest.webmanifest", colours)):
        with open(os.path.join(sources, name), encoding="utf-8") as source:
            text = fill(source.read(), values)
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as target:
            target.write(text)
    # The page of any other address: its style inline (it is served at any depth of the site,
    # where no relative address of the site's files holds), allowed by its digest alone.
    with open(os.path.join(sources, "404.css"), encoding="utf-8") as source:
        not_found_style = fill(source.read(), colours).strip()
    with open(os.path.join(sources, "404.html"), encoding="utf-8") as source:
        text = fill(source.read(), {**colours, "NOT_FOUND_STYLE": not_found_style,
                                    "NOT_FOUND_STYLE_HASH": digest_source(not_found_style)})
    with open(os.path.join(out_dir, "404.html"), "w", encoding="utf-8") as target:
        target.write(text)
    for name in ("start.js",):
        with open(os.path.join(sources, name), encoding="utf-8") as source:
            kept = without_comment_lines(source.read())
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as target:
            target.write(kept)
    for path in program_files:
        if not os.path.isfile(path):
            print(f"make_site.py: {path} is missing", file=sys.stderr)
            return 1
        target = os.path.join(out_dir, os.path.basename(path))
        if path.endswith("_web.js"):
            # The backend's script without its lines of comment (every byte is sent), after its
            # layout and the first frame's.
            with open(path, encoding="utf-8") as source:
                kept = layout_script + without_comment_lines(source.read())
            with open(target, "w", encoding="utf-8") as written:
                written.write(kept)
        else:
            shutil.copyfile(path, target)
    icons = os.path.join(out_dir, "icons")
    # The pictures as committed, their image data deflated at its best: every byte is sent.
    for size in PAGE_ICON_SIZES:
        copy_png(os.path.join(icon_dir, "hicolor", f"varnodel-{size}.png"),
                 os.path.join(icons, f"{APP_ICON}-{size}.png"))
    for name in sorted(os.listdir(os.path.join(icon_dir, "web"))):
        copy_png(os.path.join(icon_dir, "web", name), os.path.join(icons, name))

    files = sorted(os.path.relpath(os.path.join(folder, name), out_dir).replace(os.sep, "/")
                   for folder, _, names in os.walk(out_dir) for name in names)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(out_dir, name), "rb") as content:
            digest.update(content.read())
    site_version = f"{version}-{digest.hexdigest()[:12]}"
    # The page is kept as the site's root; its own name (index.html) is the same file.
    cached = ["./"] + [name for name in files if name != "index.html"]
    with open(os.path.join(sources, "sw.js"), encoding="utf-8") as source:
        worker = fill(source.read(), {"SITE_VERSION": site_version,
                                      "SITE_FILES": json.dumps(cached, indent=2)})
    with open(os.path.join(out_dir, "sw.js"), "w", encoding="utf-8") as target:
        target.write(without_comment_lines(worker))

    top = os.path.splitext(os.path.basename(archive))[0]
    with zipfile.ZipFile(archive + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as zipped:
        for name in sorted(files + ["sw.js"]):
            entry = zipfile.ZipInfo(f"{top}/{name}", ARCHIVE_TIME)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            with open(os.path.join(out_dir, name), "rb") as content:
                zipped.writestr(entry, content.read())
    os.replace(archive + ".part", archive)
    print(f"site {site_version}: {len(files) + 1} files in {out_dir}, archive {archive}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
