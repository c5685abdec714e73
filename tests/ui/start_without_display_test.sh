#!/usr/bin/env bash
# Without a display the program says so in one line on stderr and ends with status 1:
# never an abort or a core dump.
set -u
program=$1
ulimit -c 0
status=0

expect_one_line_and_status_1() {
  local what=$1
  shift
  local err
  err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$(dirname "$err")" \
    "$@" "$program" >/dev/null 2>"$err"
  local code=$?
  local lines
  lines=$(wc -l <"$err")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q '^varnodel: cannot open a window: ' "$err"; then
    echo "FAIL ($what): status $code, $lines line(s) on stderr:" >&2
    cat "$err" >&2
    status=1
  else
    echo "ok ($what): $(cat "$err")"
  fi
  rm -f "$err"
}

expect_one_line_and_status_1 "no display"
expect_one_line_and_status_1 "empty display" DISPLAY=
expect_one_line_and_status_1 "display that cannot be reached" DISPLAY=:4711
expect_one_line_and_status_1 "platform that cannot start" QT_QPA_PLATFORM=xcb
exit $status
