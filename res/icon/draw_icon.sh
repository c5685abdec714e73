#!/usr/bin/env bash
# Draws the application icon: the name "Varnodel" in bold red letters across a circular beige
# disc on a transparent background, 200 x 199 pixels, 8-bit RGBA. Then derives the square
# sizes of the hicolor icon theme from it. Run from anywhere; writes beside this script.
#   needs: imagemagick, fonts-dejavu-core
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
convert=/usr/bin/convert
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

width=200
height=199
disc_fill='#f2e2c0'   # beige
disc_edge='#c8ab78'   # a darker beige rim
text_fill='#d01818'   # red
text_edge='#8a0c0c'

# The disc: centred, its rim just inside the top and bottom edges.
cx=$(( width / 2 ))
cy=$(( height / 2 ))
r=$(( height / 2 - 2 ))

"$convert" -size "${width}x${height}" xc:none \
  -fill "$disc_fill" -stroke "$disc_edge" -strokewidth 3 \
  -draw "circle ${cx},${cy} $(( cx + r )),${cy}" \
  -font "$font" -pointsize 36 -gravity center \
  -fill "$text_fill" -stroke "$text_edge" -strokewidth 1 \
  -annotate +0+0 'Varnodel' \
  -strip -define png:exclude-chunks=date,time -define png:color-type=6 -define png:bit-depth=8 \
  "PNG32:${here}/varnodel.png"

# Square theme sizes: pad the master to 200 x 200 (transparent), then scale down.
mkdir -p "${here}/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  "$convert" "${here}/varnodel.png" -background none -gravity center -extent 200x200 \
    -filter Lanczos -resize "${size}x${size}" \
    -strip -define png:exclude-chunks=date,time -define png:color-type=6 -define png:bit-depth=8 \
    "PNG32:${here}/hicolor/varnodel-${size}.png"
done
