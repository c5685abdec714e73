#!/usr/bin/env python3
"""Checks that the committed icon pictures are what res/icon/draw_icon.sh draws: the script
draws into a scratch folder and every picture's pixels must match the committed file's, up to
the small antialiasing differences between ImageMagick builds.

Usage: icon_redraw_check.py ICON_DIR
Exit status: 0 the same, 1 a picture differs or cannot be drawn (the reason on stderr).
"""
import os
import shutil
import subprocess
import sys
import tempfile

# ImageMagick's point releases antialias a shape's edge a little differently (a few dozen edge
# pixels of the master), so a pixel counts as different only past this channel difference, and
# a picture differs when more than this share of its pixels do. A redrawn letter, colour or
# size changes far more (the old 16-pixel picture against the new drawing: 245 of 256 pixels).
CHANNEL_TOLERANCE = 8
MOST_DIFFERING_SHARE = 0.01


def main():
    icon_dir = os.path.abspath(sys.argv[1])
    sys.path.insert(0, icon_dir)
    from embed_pixels import read_rgba  # pylint: disable=import-outside-toplevel

    if shutil.which("convert") is None:
        print("FAIL: convert (imagemagick) is missing: run scripts/bootstrap", file=sys.stderr)
        return 1
    folders = ("hicolor", "web")
    pictures = ["varnodel.png"] + sorted(
        os.path.join(folder, name) for folder in folders
        for name in os.listdir(os.path.join(icon_dir, folder)))
    scratch = tempfile.mkdtemp(prefix="varnodel-icon-")
    try:
        done = subprocess.run(["bash", os.path.join(icon_dir, "draw_icon.sh"), scratch],
                              capture_output=True, text=True, timeout=120, check=False)
        if done.returncode != 0:
            print(f"FAIL: draw_icon.sh exited with {done.returncode}: {done.stderr.strip()}",
                  file=sys.stderr)
            return 1
        failures = []
        for picture in pictures:
            drawn_path = os.path.join(scratch, picture)
            if not os.path.isfile(drawn_path):
                failures.append(f"{picture}: the script no longer draws it")
                continue
            committed = read_rgba(os.path.join(icon_dir, picture))
            drawn = read_rgba(drawn_path)
            if committed[:2] != drawn[:2]:
                failures.append(f"{picture}: committed {committed[:2]}, drawn {drawn[:2]}")
                continue
            differing = sum(
                1 for i in range(0, len(drawn[2]), 4)
                if max(abs(a - b) for a, b in zip(committed[2][i:i + 4], drawn[2][i:i + 4]))
                > CHANNEL_TOLERANCE)
            if differing > len(drawn[2]) // 4 * MOST_DIFFERING_SHARE:
                failures.append(f"{picture}: {differing} pixels differ from what the script "
                                "draws")
        drawn_pictures = sorted(os.path.join(folder, name) for folder in folders
                                for name in os.listdir(os.path.join(scratch, folder)))
        for extra in sorted(set(drawn_pictures) - set(pictures)):
            failures.append(f"{extra}: drawn by the script but not committed")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    if failures:
        print("Redraw with res/icon/draw_icon.sh and commit the pictures.", file=sys.stderr)
        return 1
    print(f"ok: {len(pictures)} pictures are what draw_icon.sh draws")
    return 0


if __name__ == "__main__":
    sys.exit(main())
