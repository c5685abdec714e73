#!/usr/bin/env bash
# Benchmark section: the planner's first complete frame against the About box's in
# varnodel.exe, both opened from the running calculator's system menu, under Wine in a private
# session. Usage: bench/dialog_frame_wine.sh BUILD_DIR. The Windows build is WIN_BUILD
# (default: build-win beside BUILD_DIR). The goal: the median ratio at or under 1.10.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run, 77 skipped (no Windows
# build to measure: the section says so).
set -uo pipefail

build=${1:?usage: dialog_frame_wine.sh BUILD_DIR}
win_build=${WIN_BUILD:-$(dirname "$build")/build-win}
here=$(cd "$(dirname "$0")" && pwd)
probe="$win_build/bench/dialog_frame_win32/dialog_frame_probe.exe"
keeper="$win_build/tests/win32/desktop_keeper.exe"

for program in "$probe" "$keeper"; do
  if [ ! -f "$program" ]; then
    echo "== The planner's first frame against the About box's in varnodel.exe, under Wine"
    echo "skipped: $program is not built (make windows builds it)"
    exit 77
  fi
done

python3 "$here/dialog_frame_win32/run_dialog_frame_wine.py" --probe "$probe" \
  --keeper "$keeper" --runs "${BENCH_REPETITIONS:-15}" --goal 1.10
