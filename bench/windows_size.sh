#!/usr/bin/env bash
# Benchmark section: the size of the Windows programs, each a single .exe with its C and C++
# runtimes linked in, beside the Qt 6 libraries the native calculator loads.
# Usage: bench/windows_size.sh BUILD_DIR. The Windows build is WIN_BUILD (default: build-win
# beside BUILD_DIR). The goal: each .exe under 1 MiB.
# Exit status: 0 goal met, 1 goal missed, 77 skipped (no Windows build to measure: the
# section says so).
set -uo pipefail

build=${1:?usage: windows_size.sh BUILD_DIR}
win_build=${WIN_BUILD:-$(dirname "$build")/build-win}
goal_bytes=$((1024 * 1024))

echo "== Size of the Windows programs (goal: each under 1 MiB)"
programs=()
for name in varnodel.exe varnodel-calc.exe; do
  path=$(find "$win_build" -name "$name" -not -path '*/tests/*' -print -quit 2>/dev/null)
  [ -n "$path" ] && programs+=("$path")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "skipped: no Windows program in $win_build (make windows builds them)"
  exit 77
fi

status=0
printf '| %-18s | %10s | %s |\n' program size goal
printf '|%s|%s|%s|\n' "--------------------" "------------" "------"
for path in "${programs[@]}"; do
  size=$(stat -c %s "$path")
  verdict=met
  if [ "$size" -ge "$goal_bytes" ]; then
    verdict=MISSED
    status=1
  fi
  printf '| %-18s | %6d KiB | %s |\n' "$(basename "$path")" $((size / 1024)) "$verdict"
done

# For comparison: the Qt libraries the native calculator needs besides the C++ runtime.
native="$build/app/varnodel"
if [ -x "$native" ]; then
  qt_bytes=$(ldd "$native" | awk '/libQt6/ { print $3 }' | xargs -r stat -L -c %s |
    awk '{ total += $1 } END { print total + 0 }')
  echo "native varnodel: $(($(stat -c %s "$native") / 1024)) KiB, with $((qt_bytes / 1024 / 1024)) MiB of Qt 6 libraries"
fi
exit $status
