// The planner's inverse, the draws at which at least k wins reach a target, for k up to 1,000,
// beside the calculator's own inverse press. Each argument is k; the request is 1/319 at 90 %
// (a chance per draw, a target and its answer held in run-time values, so nothing is folded
// away).

#include <benchmark/benchmark.h>

#include <optional>

#include "calc/planner.h"
#include "calc/resolve.h"

namespace {

// PlanDraws of n/d at `percent` for k = the benchmark's argument.
void PlanDrawsAt(benchmark::State& state, double n, double d, double percent) {
  const DrawPlan plan{static_cast<int>(state.range(0)), std::nullopt, std::nullopt};
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(percent);
    std::optional<double> draws = PlanDraws(n, d, percent, plan);
    benchmark::DoNotOptimize(draws);
  }
}

void BM_PlanDraws(benchmark::State& state) { PlanDrawsAt(state, 1, 319, 90); }

// The small chance of a pachinko machine at a high target: the sums are longest here.
void BM_PlanDrawsSmallChance(benchmark::State& state) { PlanDrawsAt(state, 1, 65536, 99.9); }

BENCHMARK(BM_PlanDraws)->Arg(1)->Arg(2)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_PlanDrawsSmallChance)->Arg(2)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
