#!/usr/bin/env bash
# Without a display the program says so in one line on stderr and ends with status 1:
# never an abort or a core dump.
# Runs with a HOME and runtime folder of its own and a bus address that leads nowhere.
set -u
program=$1
source "$(dirname "$0")/private_session.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
ulimit -c 0
status=0
private_session_open
trap private_session_close EXIT

expect_one_line_and_status_1() {
  local what=$1
  shift
  local err
  err="$session_dir/stderr"
  private_env_no_bus env "$@" "$program" >/dev/null 2>"$err"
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
}

expect_one_line_and_status_1 "no display"
expect_one_line_and_status_1 "empty display" DISPLAY=
# A display number that no server on this machine holds (no socket, no lock file).
unused_display=""
for n in $(seq 5000 5999); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    unused_display=":$n"
    break
  fi
done
[ -n "$unused_display" ] || { echo "FAIL: no unused display number" >&2; exit 1; }
expect_one_line_and_status_1 "display that cannot be reached" DISPLAY="$unused_display"
expect_one_line_and_status_1 "platform that cannot start" QT_QPA_PLATFORM=xcb
exit $status
