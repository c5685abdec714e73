#!/usr/bin/env bash
# Draws the application icon: the name "Varnodel" in bold red letters across a circular beige
# disc on a transparent background, 200 x 199 pixels, 8-bit RGBA. Then the square sizes of the
# hicolor icon theme: 48 px and up scaled from the master, and the small sizes (16, 22, 24, 32),
# where the name would be a red smear, drawn for their size: the initial "V" in the same red on
# the same disc. Last the web app's pictures, drawn for their size: 192 and 512 px, and a
# maskable 192 px one (a launcher's size) whose disc lies inside the safe zone on a beige square.
# Usage: draw_icon.sh [FOLDER]   writes varnodel.png, hicolor/ and web/ into FOLDER (by default
# beside this script).
#   needs: imagemagick, fonts-dejavu-core
set -euo pipefail

here="$(cd "${1:-$(dirname "$0")}" && pwd)"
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

png_out=(-strip -define png:exclude-chunks=date,time -define png:color-type=6
  -define png:bit-depth=8)

mkdir -p "${here}/hicolor"

# Small sizes: the disc fills the square less a thin rim, the "V" fills most of the disc and
# sits a little low, where its optical centre is; coordinates are pixel centres.
for size in 16 22 24 32; do
  read -r centre radius rim point drop <<<"$(awk -v s="$size" 'BEGIN {
    c = (s - 1) / 2; w = (s >= 32) ? 1.5 : 1
    printf "%.2f %.2f %.2f %d %d\n", c, c - w / 2, w, int(s * 0.75 + 0.5), int(s / 24 + 0.5) }')"
  edge=$(awk -v c="$centre" -v r="$radius" 'BEGIN { printf "%.2f", c + r }')
  "$convert" -size "${size}x${size}" xc:none \
    -fill "$disc_fill" -stroke "$disc_edge" -strokewidth "$rim" \
    -draw "circle ${centre},${centre} ${edge},${centre}" \
    -font "$font" -pointsize "$point" -gravity center -fill "$text_fill" -stroke none \
    -annotate "+0+${drop}" 'V' \
    "${png_out[@]}" "PNG32:${here}/hicolor/varnodel-${size}.png"
done

# Larger sizes: pad the master to 200 x 200 (transparent), then scale down.
for size in 48 64 128 256; do
  "$convert" "${here}/varnodel.png" -background none -gravity center -extent 200x200 \
    -filter Lanczos -resize "${size}x${size}" \
    "${png_out[@]}" "PNG32:${here}/hicolor/varnodel-${size}.png"
done

# The web app's pictures: the master's drawing at the size itself (no blur from scaling up).
# $1 size, $2 the disc's share of the square, $3 the background, $4 the file.
draw_web() {
  local size=$1 share=$2 background=$3 out=$4
  read -r centre radius rim point text_rim <<<"$(awk -v s="$size" -v f="$share" 'BEGIN {
    k = s / 200; c = (s - 1) / 2; r = (s / 2 - 2 * k) * f
    printf "%.2f %.2f %.2f %.2f %.2f\n", c, r, 3 * k, 36 * k * f * 200 / 199, k }')"
  edge=$(awk -v c="$centre" -v r="$radius" 'BEGIN { printf "%.2f", c + r }')
  "$convert" -size "${size}x${size}" "xc:${background}" \
    -fill "$disc_fill" -stroke "$disc_edge" -strokewidth "$rim" \
    -draw "circle ${centre},${centre} ${edge},${centre}" \
    -font "$font" -pointsize "$point" -gravity center \
    -fill "$text_fill" -stroke "$text_edge" -strokewidth "$text_rim" \
    -annotate +0+0 'Varnodel' \
    "${png_out[@]}" "PNG32:${out}"
}

mkdir -p "${here}/web"
draw_web 192 1 none "${here}/web/varnodel-192.png"
draw_web 512 1 none "${here}/web/varnodel-512.png"
# A maskable icon keeps what matters inside the circle of 40 % of its size around its centre.
draw_web 192 0.8 "$disc_fill" "${here}/web/varnodel-maskable-192.png"
