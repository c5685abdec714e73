#!/usr/bin/env bash
# Benchmark section: the start-up of varnodel (time to the first frame shown, and peak memory)
# against a bare Qt dialog with the same widgets, offscreen and on Xvfb, in one interleaved run.
# Usage: bench/startup.sh BUILD_DIR. The goal: each median ratio at or under 1.10.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

build=${1:?usage: startup.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
probe="$build/bench/startup/varnodel_probe"
bare="$build/bench/startup/bare_dialog"
repetitions=${BENCH_REPETITIONS:-15}
goal=1.10

for program in "$probe" "$bare"; do
  if [ ! -x "$program" ]; then
    echo "== Start-up of varnodel against a bare Qt dialog"
    echo "$program is not built (configure with -DVARNODEL_BUILD_BENCH=ON and the GUI on)" >&2
    exit 2
  fi
done

python3 "$here/startup/run_startup.py" --varnodel "$probe" --bare "$bare" \
  --runs "$repetitions" --goal "$goal"
