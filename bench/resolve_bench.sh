#!/usr/bin/env bash
# Benchmark section: ResolveEnter against the C library doing the same work, forward and
# inverse. Usage: bench/resolve_bench.sh BUILD_DIR. The goal: each median ratio at or under 1.0.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

build=${1:?usage: resolve_bench.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
program="$build/bench/resolve_bench"
results="$build/bench/resolve_bench.json"
log="$build/bench/resolve_bench.log"
repetitions=${BENCH_REPETITIONS:-15}
goal=1.0

echo "== ResolveEnter against the C library (median of $repetitions repetitions)"
if [ ! -x "$program" ]; then
  echo "$program is not built (configure with -DVARNODEL_BUILD_BENCH=ON)" >&2
  exit 2
fi

# Interleaving the repetitions of all four spreads drifts of clock speed over both sides.
if ! "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
     --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true \
     --benchmark_out="$results" --benchmark_out_format=json >/dev/null 2>"$log"; then
  cat "$log" >&2
  echo "resolve_bench failed" >&2
  exit 2
fi

python3 "$here/compare_medians.py" "$results" "$goal" \
  forward=BM_ResolveEnterForward:BM_CLibraryForward \
  inverse=BM_ResolveEnterInverse:BM_CLibraryInverse
