#!/usr/bin/env python3
"""Assembles the static site of the browser build: the page, the page of any other address
(404.html), the program (.js and .wasm), the web backend's script and style sheet, the
manifest, the icons and the service worker, whose cache is named after the program's version
and a digest of every other file, so that any change to the site is a new version. Then an archive of the site for hosting.

Usage: make_site.py OUT_DIR ARCHIVE VERSION SITE_SOURCES ICON_DIR FILE...
  FILE...  the program's and the backend's files, copied to the site's top folder as they are
Exit status: 0 written, 1 a file is missing.
"""
import base64
import hashlib
import json
import os
import re
import shutil
import sys
import zipfile

THEME_COLOR = "#3a6ea5"
BACKGROUND_COLOR = "#3a6ea5"
# The icon's pictures the page shows, by the icon's number and size, from the theme's sizes:
# the title bar's (and the favicon) and the About box's.
APP_ICON = 128
PAGE_ICON_SIZES = (32, 64)
# A line that holds only a comment.
COMMENT_LINE = re.compile(r"^\s*//")
# A fixed time for every entry of the archive, so that the same site gives the same bytes.
ARCHIVE_TIME = (2026, 1, 1, 0, 0, 0)


def fill(text, values):
    for key, value in values.items():
        text = text.replace(f"@{key}@", value)
    return text


def main():
    out_dir, archive, version, sources, icon_dir = sys.argv[1:6]
    program_files = sys.argv[6:]
    if os.path.isdir(out_dir):
        shutil.rmtree(out_dir)
    os.makedirs(os.path.join(out_dir, "icons"))
    colours = {"THEME_COLOR": THEME_COLOR, "BACKGROUND_COLOR": BACKGROUND_COLOR}

    for name in ("index.html", "manifest.webmanifest"):
        with open(os.path.join(sources, name), encoding="utf-8") as source:
            text = fill(source.read(), colours)
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as target:
            target.write(text)
    # The page of any other address: its style inline (it is served at any depth of the site,
    # where no relative address of the site's files holds), allowed by its digest alone.
    with open(os.path.join(sources, "404.css"), encoding="utf-8") as source:
        style = fill(source.read(), colours).strip()
    style_hash = "sha256-" + base64.b64encode(hashlib.sha256(style.encode()).digest()).decode()
    with open(os.path.join(sources, "404.html"), encoding="utf-8") as source:
        text = fill(source.read(), {**colours, "NOT_FOUND_STYLE": style,
                                    "NOT_FOUND_STYLE_HASH": style_hash})
    with open(os.path.join(out_dir, "404.html"), "w", encoding="utf-8") as target:
        target.write(text)
    for name in ("site.css", "start.js"):
        shutil.copyfile(os.path.join(sources, name), os.path.join(out_dir, name))
    for path in program_files:
        if not os.path.isfile(path):
            print(f"make_site.py: {path} is missing", file=sys.stderr)
            return 1
        target = os.path.join(out_dir, os.path.basename(path))
        if path.endswith("_web.js"):
            # The backend's script without its lines of comment: every byte is sent.
            with open(path, encoding="utf-8") as source:
                kept = [line for line in source if not COMMENT_LINE.match(line)]
            with open(target, "w", encoding="utf-8") as written:
                written.writelines(kept)
        else:
            shutil.copyfile(path, target)
    icons = os.path.join(out_dir, "icons")
    for size in PAGE_ICON_SIZES:
        shutil.copyfile(os.path.join(icon_dir, "hicolor", f"varnodel-{size}.png"),
                        os.path.join(icons, f"{APP_ICON}-{size}.png"))
    for name in sorted(os.listdir(os.path.join(icon_dir, "web"))):
        shutil.copyfile(os.path.join(icon_dir, "web", name), os.path.join(icons, name))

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
        target.write(worker)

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
