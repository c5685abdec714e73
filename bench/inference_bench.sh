#!/usr/bin/env bash
# Benchmark section: one posterior over six settings of three kinds of hit and one exact
# interval of a rate, each against the goal of a tenth of 1 ms at the median ("well under a millisecond").
# Usage: bench/inference_bench.sh BUILD_DIR. Exit status: 0 goal met, 1 goal missed, 2 the
# benchmark could not run.
set -uo pipefail
build=${1:?usage: inference_bench.sh BUILD_DIR}
source "$(dirname "$0")/google_benchmark_section.bash"

run_google_benchmark_section "The posterior over settings and the interval of a rate against 1 ms: a tenth of it at most" \
  "$build/bench/inference_bench" 0.1 \
  posterior=BM_Posterior6x3:1ms posterior1e7=BM_Posterior6x3TenMillion:1ms \
  interval=BM_Interval2In1500:1ms interval1e7=BM_IntervalHalfOfTenMillion:1ms
