#!/usr/bin/env bash
# Benchmark section: the browser build's site in headless chromium (bench/web/web_bench.mjs):
# its transfer size (goal <= 150 KiB), start-up against a bare page of the same controls, cold
# and from the service worker at normal and 4 x throttled CPU (first frame: goal <= 1.1 x; first
# answer: goal <= 1.5 x), a press's latency (goal: p95 within a frame) and its cost against
# plain JavaScript, Lighthouse's mobile scores (goal: 100 in each).
# Usage: bench/web.sh BUILD_DIR. The browser build is WEB_BUILD (default: build-web beside
# BUILD_DIR); the npm packages are those of tests/web and bench/web (make bench installs them).
# Exit status: 0 goals met, 1 a goal missed, 2 could not run, 77 skipped (no site, or no npm
# packages: the section says so).
set -uo pipefail

build=${1:?usage: web.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
web_build=${WEB_BUILD:-$(dirname "$build")/build-web}

if [ ! -f "$web_build/site/index.html" ]; then
  echo "== The browser build's site"
  echo "skipped: no site in $web_build/site (make web builds it)"
  exit 77
fi
for folder in tests/web bench/web; do
  if [ ! -d "$root/$folder/node_modules" ]; then
    echo "== The browser build's site"
    echo "skipped: no npm packages in $folder (make bench installs them)"
    exit 77
  fi
done
node "$root/bench/web/web_bench.mjs" "$web_build/site"
rc=$?
[ $rc -le 1 ] || exit 2
exit $rc
