#!/usr/bin/env bash
# Benchmark section: the start-up of varnodel.exe (time to the first frame shown) against a bare
# Win32 dialog with the same template, under Wine in a private session, in one interleaved run.
# Usage: bench/startup_wine.sh BUILD_DIR. The Windows build is WIN_BUILD (default: build-win
# beside BUILD_DIR). The goal: the median ratio at or under 1.05 over 30 interleaved runs
# (BENCH_REPETITIONS), the machine's load stated beside the figure.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run, 77 skipped (no Windows
# build to measure: the section says so).
set -uo pipefail

build=${1:?usage: startup_wine.sh BUILD_DIR}
win_build=${WIN_BUILD:-$(dirname "$build")/build-win}
here=$(cd "$(dirname "$0")" && pwd)
probe="$win_build/bench/startup_win32/varnodel_probe.exe"
bare="$win_build/bench/startup_win32/bare_dialog.exe"
keeper="$win_build/tests/win32/desktop_keeper.exe"

for program in "$probe" "$bare" "$keeper"; do
  if [ ! -f "$program" ]; then
    echo "== Start-up of varnodel.exe against a bare Win32 dialog, under Wine"
    echo "skipped: $program is not built (make windows builds it)"
    exit 77
  fi
done

python3 "$here/startup_win32/run_startup_wine.py" --varnodel "$probe" --bare "$bare" \
  --keeper "$keeper" --runs "${BENCH_REPETITIONS:-30}" --goal 1.05
