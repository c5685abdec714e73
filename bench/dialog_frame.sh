#!/usr/bin/env bash
# Benchmark section: the planner's first complete frame against the About box's, both opened
# from the running calculator's system menu, offscreen and on Xvfb, in one alternating run.
# Usage: bench/dialog_frame.sh BUILD_DIR. The goal: each median ratio at or under 1.10.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

build=${1:?usage: dialog_frame.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
probe="$build/bench/dialog_frame/dialog_frame_probe"

if [ ! -x "$probe" ]; then
  echo "== The planner's first frame against the About box's"
  echo "$probe is not built (configure with -DVARNODEL_BUILD_BENCH=ON and the GUI on)" >&2
  exit 2
fi

python3 "$here/dialog_frame/run_dialog_frame.py" --probe "$probe" \
  --runs "${BENCH_REPETITIONS:-15}" --goal 1.10
