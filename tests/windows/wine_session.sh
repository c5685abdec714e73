#!/usr/bin/env bash
# A private, throwaway Wine session for the tests of the Windows build: its own prefix, HOME,
# runtime folder, a dead session-bus address and its own Xvfb, made once per test run.
#   wine_session.sh start DIR [--no-font-substitutes | --no-japanese-font]
#                               make the session in DIR (anything there before is removed);
#                               --no-font-substitutes: the templates' fonts get no substitutes,
#                               as on a Windows that has a Japanese font under another name;
#                               --no-japanese-font: Wine sees only the DejaVu fonts, as on a
#                               Windows without any Japanese font
#   wine_session.sh stop DIR    end its Wine server and Xvfb, and remove DIR
# wine_run.sh runs a program in the session. Nothing outside DIR is read or written.
set -euo pipefail

command=${1:?usage: wine_session.sh start|stop DIR}
dir=${2:?usage: wine_session.sh start|stop DIR}
substitutes=true
latin_only=false
case ${3:-} in
  --no-font-substitutes) substitutes=false ;;
  --no-japanese-font) substitutes=false; latin_only=true ;;
esac
here=$(cd "$(dirname "$0")" && pwd)

stop_session() {
  if [ -d "$dir/prefix" ]; then
    "$here/wine_run.sh" --server "$dir" -k >/dev/null 2>&1 || true
  fi
  if [ -f "$dir/xvfb.pid" ]; then
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
  fi
  rm -rf "$dir"
}

case $command in
  start)
    stop_session
    mkdir -p "$dir/home" "$dir/runtime" "$dir/prefix" "$dir/tmp"
    chmod 700 "$dir/runtime"
    if $latin_only; then
      # wine_run.sh hands this fontconfig setup to every Wine process of the session.
      cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$dir/fontconfig-cache</cachedir>
</fontconfig>
CONF
    fi

    # Xvfb picks a free display itself and writes its number to the file on descriptor 3.
    setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
      3>"$dir/display" </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do
      [ -s "$dir/display" ] && break
      sleep 0.1
    done
    if ! [ -s "$dir/display" ]; then
      echo "wine_session: Xvfb did not start:" >&2
      cat "$dir/xvfb.log" >&2
      exit 1
    fi

    # A persistent server, its output in a log: the tests' own Wine processes then end without
    # leaving a server behind that holds their output open.
    "$here/wine_run.sh" --server "$dir" -p >"$dir/wineserver.log" 2>&1 </dev/null
    if ! "$here/wine_run.sh" --raw "$dir" wineboot --init >"$dir/wineboot.log" 2>&1 </dev/null; then
      echo "wine_session: wineboot failed:" >&2
      cat "$dir/wineboot.log" >&2
      exit 1
    fi
    if $substitutes; then
      # The dialog templates' fonts are found under their substitutes, the IPA fonts, so Japanese
      # renders in the templates' faces.
      python3 - "$dir/font_substitutes.reg" <<'REG'
import sys
text = """Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
"\uff2d\uff33 \uff30\u660e\u671d"="IPAPMincho"
"\uff2d\uff33 \u660e\u671d"="IPAMincho"
"\uff2d\uff33 \uff30\u30b4\u30b7\u30c3\u30af"="IPAPGothic"
"\uff2d\uff33 \u30b4\u30b7\u30c3\u30af"="IPAGothic"
"MS UI Gothic"="IPAPGothic"
"""
with open(sys.argv[1], "w", encoding="utf-16", newline="\r\n") as f:
    f.write(text)
REG
      if ! "$here/wine_run.sh" --raw "$dir" regedit /S "$dir/font_substitutes.reg" \
           >>"$dir/wineboot.log" 2>&1 </dev/null; then
        echo "wine_session: the font substitutes could not be set:" >&2
        cat "$dir/wineboot.log" >&2
        exit 1
      fi
    fi
    touch "$dir/ready"
    ;;
  stop)
    stop_session
    ;;
  *)
    echo "usage: wine_session.sh start|stop DIR" >&2
    exit 2
    ;;
esac
