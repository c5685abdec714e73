#!/usr/bin/env bash
# Benchmark section: the planner's inverse (the draws at which at least k wins reach a target)
# for k from 1 to 1,000, each against the goal of 10 us at the median.
# Usage: bench/planner_bench.sh BUILD_DIR. Exit status: 0 goal met, 1 goal missed, 2 the
# benchmark could not run.
set -uo pipefail
build=${1:?usage: planner_bench.sh BUILD_DIR}
source "$(dirname "$0")/google_benchmark_section.bash"

run_google_benchmark_section "The planner's inverse against 10 us" \
  "$build/bench/planner_bench" 1.0 \
  k1=BM_PlanDraws/1:10us k2=BM_PlanDraws/2:10us k10=BM_PlanDraws/10:10us \
  k100=BM_PlanDraws/100:10us k1000=BM_PlanDraws/1000:10us \
  small2=BM_PlanDrawsSmallChance/2:10us small1000=BM_PlanDrawsSmallChance/1000:10us
