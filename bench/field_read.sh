#!/usr/bin/env bash
# Benchmark section: the window's field read on the longest field an edit control holds
# (32,767 characters) against a field of the 99 characters a read of 98 bytes looks at, on
# Qt's offscreen platform. Usage: bench/field_read.sh BUILD_DIR. The goal: the median ratio at or
# under 1.10, so a read costs what it keeps, whatever the field holds.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

build=${1:?usage: field_read.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
program="$build/bench/field_read/field_read_bench"
results="$build/bench/field_read_bench.json"
log="$build/bench/field_read_bench.log"
repetitions=${BENCH_REPETITIONS:-15}
goal=1.10

echo "== The window's field read, longest field against a field of the read's reach (median of $repetitions repetitions)"
if [ ! -x "$program" ]; then
  echo "$program is not built (configure with the desktop program and -DVARNODEL_BUILD_BENCH=ON)" >&2
  exit 2
fi

if ! "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
     --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true \
     --benchmark_out="$results" --benchmark_out_format=json >/dev/null 2>"$log"; then
  cat "$log" >&2
  echo "field_read_bench failed" >&2
  exit 2
fi

python3 "$here/compare_medians.py" "$results" "$goal" \
  longest=BM_ReadLongestField:BM_ReadReachField \
  short=BM_ReadShortField:BM_ReadReachField
