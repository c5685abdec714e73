#!/usr/bin/env bash
# Benchmark section: ResolveEnter with the core's pow and log of the Windows build (those of
# calc/extended_math.h, built natively here) against the C library doing the same work with
# glibc, forward and inverse. Usage: bench/resolve_extended_bench.sh BUILD_DIR.
# The goal: each median ratio at or under 1.0.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

build=${1:?usage: resolve_extended_bench.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
program="$build/bench/resolve_bench_extended"
results="$build/bench/resolve_bench_extended.json"
log="$build/bench/resolve_bench_extended.log"
repetitions=${BENCH_REPETITIONS:-15}
goal=1.0

echo "== ResolveEnter with the pow and log of the Windows build against the C library" \
  "(median of $repetitions repetitions)"
if [ ! -x "$program" ]; then
  echo "$program is not built (configure with -DVARNODEL_BUILD_BENCH=ON)" >&2
  exit 2
fi

if ! "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
     --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true \
     --benchmark_out="$results" --benchmark_out_format=json >/dev/null 2>"$log"; then
  cat "$log" >&2
  echo "resolve_bench_extended failed" >&2
  exit 2
fi

python3 "$here/compare_medians.py" "$results" "$goal" \
  forward=BM_ResolveEnterForward:BM_CLibraryForward \
  inverse=BM_ResolveEnterInverse:BM_CLibraryInverse
