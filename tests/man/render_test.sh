#!/usr/bin/env bash
# The English manual pages render without a warning whatever the locale: through man under the
# C locale (ASCII output) and a UTF-8 one, and through groff itself for ASCII, Latin-1 and UTF-8
# with every warning on. Prints each warning with the page and the way it was rendered.
# Usage: render_test.sh PAGE...
set -uo pipefail

[ $# -gt 0 ] || { echo "usage: render_test.sh PAGE..." >&2; exit 2; }
failures=0
check() {
  local page=$1 how=$2
  shift 2
  local warnings
  warnings=$("$@" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL: $page, $how:"
    printf '%s\n' "$warnings" | head -n 10 | sed 's/^/  /'
    failures=$((failures + 1))
  fi
}
for page in "$@"; do
  [ -f "$page" ] || { echo "FAIL: $page: no such page"; failures=$((failures + 1)); continue; }
  check "$page" "LANG=C man -l" env -i PATH="$PATH" LANG=C MANWIDTH=80 man --warnings -l "$page"
  check "$page" "LANG=C.UTF-8 man -l" \
    env -i PATH="$PATH" LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$page"
  for device in ascii latin1 utf8; do
    check "$page" "groff -man -T$device -ww" env LC_ALL=C groff -man -T"$device" -ww -z "$page"
  done
  # Nothing of the page is lost on the way: no input byte groff cannot read.
  if LC_ALL=C grep -q '[^[:print:][:space:]]' "$page"; then
    echo "FAIL: $page holds bytes outside ASCII: write such characters as \\[uXXXX] escapes" \
         "(with a .fchar fallback at the top of the page)"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "$# page(s) render without warnings"
exit $((failures > 0))
