#!/usr/bin/env bash
# Readies a private Wine session (tests/windows/wine_session.sh, with or without the template
# fonts' IPA substitutes) for programs with windows:
#   desktop_session.sh DIR KEEPER
# Wine draws the window frames as Windows does (no window manager runs), and KEEPER
# (desktop_keeper.exe) holds the desktop up until the session ends. Nothing outside DIR is
# written.
set -euo pipefail

dir=${1:?usage: desktop_session.sh DIR KEEPER}
keeper=${2:?usage: desktop_session.sh DIR KEEPER}
run="$(cd "$(dirname "$0")/../windows" && pwd)/wine_run.sh"

"$run" "$dir" reg.exe add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null

rm -f "$dir/desktop-ready"
setsid "$run" "$dir" "$keeper" "Z:$dir/desktop-ready" </dev/null >"$dir/keeper.log" 2>&1 &
for _ in $(seq 600); do
  [ -e "$dir/desktop-ready" ] && exit 0
  sleep 0.1
done
echo "desktop_session: the desktop did not come up within 60 s" >&2
exit 1
