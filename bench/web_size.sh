#!/usr/bin/env bash
# Benchmark section: the transfer size of the browser build's site, every file as the site's own
# static server sends it (gzip at level 9 for everything but the PNG icons, which go as they
# are), beside its size on disk. A first visit fetches all of it: the service worker keeps
# every file for offline use.
# Usage: bench/web_size.sh BUILD_DIR. The site is WEB_SITE (default: build-web/site beside
# BUILD_DIR). The goal: at most 150 KiB in all.
# Exit status: 0 goal met, 1 goal missed, 77 skipped (no site to measure: the section says so).
set -uo pipefail

build=${1:?usage: web_size.sh BUILD_DIR}
site=${WEB_SITE:-$(dirname "$build")/build-web/site}
goal_bytes=$((150 * 1024))

echo "== Transfer size of the site (goal: at most 150 KiB, compressed as served)"
if [ ! -f "$site/index.html" ]; then
  echo "skipped: no site in $site (make web builds it)"
  exit 77
fi

total_raw=0
total_sent=0
printf '| %-32s | %10s | %10s |\n' file "on disk" sent
printf '|%s|%s|%s|\n' "----------------------------------" "------------" "------------"
while IFS= read -r -d '' file; do
  raw=$(stat -c %s "$file")
  case $file in
    *.png) sent=$raw ;;
    *) sent=$(gzip -9 -c "$file" | wc -c) ;;
  esac
  total_raw=$((total_raw + raw))
  total_sent=$((total_sent + sent))
  printf '| %-32s | %6d B | %6d B |\n' "${file#"$site"/}" "$raw" "$sent"
done < <(find "$site" -type f -print0 | sort -z)
printf '| %-32s | %6d KiB | %6d KiB |\n' total $((total_raw / 1024)) $((total_sent / 1024))

if [ "$total_sent" -le "$goal_bytes" ]; then
  echo "goal met: $((total_sent / 1024)) KiB sent, goal 150 KiB"
  exit 0
fi
echo "goal MISSED: $((total_sent / 1024)) KiB sent, goal 150 KiB"
exit 1
