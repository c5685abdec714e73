#!/usr/bin/env bash
# Benchmark section: varnodel-calc. In one process, --batch against ResolveEnter in a loop on
# the same requests (goal: median ratio at or under 2.0); as a process, batch throughput (goal:
# 100,000 requests/s), start-up against bc -l (goal: at or under 1.0) and the cost of a
# 128 KiB argument (goal: at or under 1.10 times the instructions of a short one).
# Usage: bench/calc_cli.sh BUILD_DIR. Exit status: 0 goals met, 1 a goal missed, 2 could not run.
set -uo pipefail

build=${1:?usage: calc_cli.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
program="$build/bench/calc_cli/batch_bench"
calc="$build/cli/varnodel-calc"
results="$build/bench/calc_cli/batch_bench.json"
log="$build/bench/calc_cli/batch_bench.log"
repetitions=${BENCH_REPETITIONS:-15}

echo "== varnodel-calc --batch against ResolveEnter in a loop (median of $repetitions repetitions)"
for file in "$program" "$calc"; do
  if [ ! -x "$file" ]; then
    echo "$file is not built (configure with -DVARNODEL_BUILD_BENCH=ON)" >&2
    exit 2
  fi
done

if ! "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
     --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true \
     --benchmark_out="$results" --benchmark_out_format=json >/dev/null 2>"$log"; then
  cat "$log" >&2
  echo "batch_bench failed" >&2
  exit 2
fi
python3 "$here/compare_medians.py" "$results" 2.0 batch=BM_Batch:BM_ResolveEnterLoop
status=$?
[ $status -le 1 ] || exit 2

echo
python3 "$here/calc_cli/run_calc_cli.py" --calc "$calc" --runs "$repetitions"
process=$?
[ $process -le 1 ] || exit 2
[ $status -eq 0 ] && [ $process -eq 0 ] && exit 0
exit 1
