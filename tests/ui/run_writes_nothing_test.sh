#!/usr/bin/env bash
# A whole run, from start to a normal close with Escape, writes nothing: with HOME, the XDG
# folders and TMPDIR pointed into an empty folder, the folder is still empty afterwards, and
# the program ends with status 0. Runs on its own Xvfb server.
set -u
program=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
home="$work/home"
mkdir -m 700 "$home"
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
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

# A dead session bus: nothing may start one (D-Bus autolaunch would write into HOME).
env -i PATH="$PATH" DISPLAY="$display" HOME="$home" TMPDIR="$home" XDG_RUNTIME_DIR="$home" \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
  XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" \
  "$program" >"$work/stdout" 2>"$work/stderr" &
app=$!

window=$(DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --name '^Varnodel$' | head -n 1)
[ -n "$window" ] || { echo "FAIL: no calculator window" >&2; cat "$work/stderr" >&2; exit 1; }
DISPLAY="$display" xdotool windowfocus --sync "$window"
DISPLAY="$display" xdotool key Escape

for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  echo "FAIL: the program still runs after Escape" >&2
  exit 1
fi
wait "$app"
code=$?
app=""
[ "$code" -eq 0 ] || { echo "FAIL: exit status $code" >&2; cat "$work/stderr" >&2; exit 1; }

written=$(find "$home" -mindepth 1)
if [ -n "$written" ]; then
  echo "FAIL: the run wrote:" >&2
  echo "$written" >&2
  exit 1
fi
echo "ok: status 0, nothing written"
