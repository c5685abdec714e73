#!/usr/bin/env bash
# A whole run, from start to a normal close with Escape, writes nothing: with HOME, the XDG
# folders and TMPDIR pointed into empty folders of the test's own, HOME is still empty
# afterwards, the runtime folder holds nothing but the session bus's own folder, and the
# program ends with status 0. Once with a session bus of its own (dbus-run-session), once with
# a bus address that leads nowhere. Runs on its own Xvfb server.
set -u
program=$1
here=$(dirname "$0")
for tool in Xvfb xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$here/private_session.sh"

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  private_session_close
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n 1 "$work/display")"

# One run in a fresh private session; $1 is private_env or private_env_no_bus.
run_once() {
  local launcher=$1
  private_session_open
  DISPLAY="$display" "$launcher" "$program" >"$work/stdout" 2>"$work/stderr" &
  app=$!

  local window
  window=$(DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --name '^Varnodel$' | head -n 1)
  [ -n "$window" ] || { echo "FAIL ($launcher): no calculator window" >&2; cat "$work/stderr" >&2; exit 1; }
  DISPLAY="$display" xdotool windowfocus --sync "$window"
  DISPLAY="$display" xdotool key Escape

  for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app" 2>/dev/null; then
    echo "FAIL ($launcher): the program still runs after Escape" >&2
    exit 1
  fi
  wait "$app"
  local code=$?
  app=""
  [ "$code" -eq 0 ] || { echo "FAIL ($launcher): exit status $code" >&2; cat "$work/stderr" >&2; exit 1; }

  # The session bus's daemon keeps its folder in the runtime folder; the program has none.
  local written
  written=$(find "$session_home" "$session_runtime" -mindepth 1 \
    -not -path "$session_runtime/dbus-1" -not -path "$session_runtime/dbus-1/*")
  if [ -n "$written" ]; then
    echo "FAIL ($launcher): the run wrote:" >&2
    echo "$written" >&2
    exit 1
  fi
  echo "ok ($launcher): status 0, nothing written"
  private_session_close
}

run_once private_env
run_once private_env_no_bus
