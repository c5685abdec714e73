#!/usr/bin/env bash
# Benchmark section: the planner's inverse (the draws at which at least k wins reach a target)
# for k from 1 to 1,000, each against the goal of 10 us at the median; then the games' plans
# (pity, soft pity, a featured share, several wins), each answer against 1 ms.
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
first=$?

# The games' plans (hard pity N, soft pity from 0.8 N or none, a 50/50, K featured wins at
# 0.6 %): one answer worked out from scratch, against the goal of 1 ms at the median.
pairs=()
for kind in Percent Draws Expected; do
  for pity in 90 300 1000; do
    for wins in 1 10; do
      for soft in 0 1; do
        pairs+=("$kind-$pity-$wins-$soft=BM_Game$kind/$pity/$wins/$soft:1ms")
      done
    done
  done
done
run_google_benchmark_section "The games' plans against 1 ms" \
  "$build/bench/planner_bench" 1.0 "${pairs[@]}"
second=$?
[ "$first" -ge "$second" ] && exit "$first"
exit "$second"
