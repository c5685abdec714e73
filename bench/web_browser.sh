#!/usr/bin/env bash
# Benchmark section: the browser build in headless chromium (bench/web/browser_bench.mjs):
# start-up against a bare page with the same controls, cold and from the service worker, and
# a press, Enter to the new text on screen, against one frame and against the same arithmetic
# in plain JavaScript.
# Usage: bench/web_browser.sh BUILD_DIR. The site is WEB_SITE (default: build-web/site beside
# BUILD_DIR); Playwright is the browser tests' (tests/web/node_modules, which `make test`
# installs). The goals: start-up at most 1.5 times the bare page's, both ways; a press within
# 16.7 ms at the 95th percentile.
# Exit status: 0 goals met, 1 a goal missed, 2 the benchmark could not run, 77 skipped (no
# site, Playwright or chromium: the section says so).
set -uo pipefail

build=${1:?usage: web_browser.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
site=${WEB_SITE:-$(dirname "$build")/build-web/site}
chromium=${VARNODEL_CHROMIUM:-$(command -v chromium)}

echo "== The site in headless chromium: start-up and a press"
if [ ! -f "$site/index.html" ]; then
  echo "skipped: no site in $site (make web builds it)"
  exit 77
fi
if [ ! -d "$root/tests/web/node_modules/playwright-core" ] || [ ! -f "$root/tests/web/lib/harness.mjs" ]; then
  echo "skipped: no Playwright in tests/web (make test installs it)"
  exit 77
fi
if [ -z "$chromium" ]; then
  echo "skipped: no chromium (scripts/bootstrap web installs it)"
  exit 77
fi

VARNODEL_SITE_DIR=$(cd "$site" && pwd) VARNODEL_CHROMIUM=$chromium PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 \
  node "$here/web/browser_bench.mjs"
status=$?
[ $status -le 1 ] || exit 2
exit $status
