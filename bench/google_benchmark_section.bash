# Shared by the benchmark sections that run one Google Benchmark program and compare the
# medians of pairs of its benchmarks (sourced, not run; run-benchmarks runs only bench/*.sh).
#
# run_google_benchmark_section TITLE PROGRAM GOAL LABEL=MEASURED:BASELINE...
#   Runs PROGRAM (a path) with BENCH_REPETITIONS (15 by default) interleaved repetitions, prints
#   TITLE and the table of compare_medians.py. Returns 0 when every pair meets GOAL, 1 when one
#   misses it, 2 when the program is not built or fails.
run_google_benchmark_section() {
  local title=$1 program=$2 goal=$3
  shift 3
  local name here repetitions results log
  name=$(basename "$program")
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  repetitions=${BENCH_REPETITIONS:-15}
  results="$(dirname "$program")/$name.json"
  log="$(dirname "$program")/$name.log"

  echo "== $title (median of $repetitions repetitions)"
  if [ ! -x "$program" ]; then
    echo "$program is not built (configure with -DVARNODEL_BUILD_BENCH=ON)" >&2
    return 2
  fi
  # Interleaving the repetitions of all benchmarks spreads drifts of clock speed over both
  # sides of each pair.
  if ! "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
       --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true \
       --benchmark_out="$results" --benchmark_out_format=json >/dev/null 2>"$log"; then
    cat "$log" >&2
    echo "$name failed" >&2
    return 2
  fi
  python3 "$here/compare_medians.py" "$results" "$goal" "$@"
}
