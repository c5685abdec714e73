#!/usr/bin/env bash
# Runs a Windows program under Wine in the private session that wine_session.sh made.
#   wine_run.sh DIR PROGRAM [ARGS...]        the test programs' emulator
#   wine_run.sh --raw DIR PROGRAM [ARGS...]  also before the session is ready (wineboot)
#   wine_run.sh --server DIR [ARGS...]       wineserver of the session
# Exit status: the program's; 125 when there is no session.
set -euo pipefail

mode=run
case ${1:-} in
  --raw) mode=raw; shift ;;
  --server) mode=server; shift ;;
esac
dir=${1:?usage: wine_run.sh [--raw|--server] DIR PROGRAM [ARGS...]}
shift

if [ "$mode" = run ]; then
  if ! [ -f "$dir/ready" ]; then
    echo "wine_run: no Wine session in $dir (the wine_session_start test makes it)" >&2
    exit 125
  fi
  # Wine would start a native program too, and lose its exit status.
  case ${1:-} in
    *.exe) ;;
    *) echo "wine_run: not a Windows program: ${1:-}" >&2; exit 125 ;;
  esac
fi

export WINEPREFIX="$dir/prefix"
export HOME="$dir/home"
export XDG_RUNTIME_DIR="$dir/runtime"
# wineserver makes its own temporary folder (wine-XXXXXX) in TMPDIR and leaves it behind: the
# session's own, removed with it.
export TMPDIR="$dir/tmp"
mkdir -p "$TMPDIR"
# A session that shows Wine only some fonts has its own fontconfig setup.
if [ -f "$dir/fonts.conf" ]; then
  export FONTCONFIG_FILE="$dir/fonts.conf"
fi
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export WINEDEBUG=-all
# No Mono and no Gecko: nothing tested needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the Unix side (command line, file names) in the locale's character set: a UTF-8
# locale, C's unless a test asks for another one (WINE_RUN_LC_ALL).
export LC_ALL=${WINE_RUN_LC_ALL:-C.UTF-8}
unset WAYLAND_DISPLAY XAUTHORITY
if [ -s "$dir/display" ]; then
  DISPLAY=:$(head -n 1 "$dir/display")
  export DISPLAY
else
  unset DISPLAY
fi

if [ "$mode" = server ]; then
  exec wineserver "$@"
fi
exec wine "$@"
