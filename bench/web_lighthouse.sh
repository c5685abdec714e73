#!/usr/bin/env bash
# Benchmark section: Lighthouse's mobile profile over the browser build's site
# (bench/web/lighthouse_bench.mjs): performance, accessibility, best practices and SEO.
# Usage: bench/web_lighthouse.sh BUILD_DIR. The site is WEB_SITE (default: build-web/site
# beside BUILD_DIR); Lighthouse is bench/web's (npm, pinned by bench/web/package-lock.json;
# `make bench` installs it). The goal: 100 in each category.
# Exit status: 0 goal met, 1 goal missed, 2 the audit could not run, 77 skipped (no site,
# Lighthouse, the browser tests' server or chromium: the section says so).
set -uo pipefail

build=${1:?usage: web_lighthouse.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
site=${WEB_SITE:-$(dirname "$build")/build-web/site}
chromium=${VARNODEL_CHROMIUM:-$(command -v chromium)}

echo "== Lighthouse over the site, mobile profile"
if [ ! -f "$site/index.html" ]; then
  echo "skipped: no site in $site (make web builds it)"
  exit 77
fi
if [ ! -d "$here/web/node_modules/lighthouse" ]; then
  echo "skipped: no Lighthouse in bench/web (make bench installs it)"
  exit 77
fi
if [ ! -f "$root/tests/web/lib/server.mjs" ]; then
  echo "skipped: no site server in tests/web"
  exit 77
fi
if [ -z "$chromium" ]; then
  echo "skipped: no chromium (scripts/bootstrap web installs it)"
  exit 77
fi

VARNODEL_SITE_DIR=$(cd "$site" && pwd) VARNODEL_CHROMIUM=$chromium node "$here/web/lighthouse_bench.mjs"
status=$?
[ $status -le 1 ] || exit 2
exit $status
