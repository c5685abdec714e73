// The planner's inverse, the draws at which at least k wins reach a target, for k up to 1,000,
// beside the calculator's own inverse press. Each argument is k; the request is 1/319 at 90 %
// (a chance per draw, a target and its answer held in run-time values, so nothing is folded
// away).

#include <benchmark/benchmark.h>

#include <cmath>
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

// A game's plan: hard pity N (the first argument), soft pity from 0.8 N adding 6 points a draw,
// a 50/50 and K featured wins (the second argument), at the base chance 0.6 %. One answer is
// the chance in 1.5 K N draws, or the fewest draws for 90 %, or the expected draws, each
// worked out from scratch.
DrawPlan GamePlan(const benchmark::State& state, bool soft) {
  DrawPlan plan{static_cast<int>(state.range(1)), static_cast<double>(state.range(0)),
                std::nullopt};
  if (soft) {
    plan.softPity = std::floor(0.8 * static_cast<double>(state.range(0)));
    plan.softStep = 6;
  }
  plan.featured = 50;
  return plan;
}

void BM_GamePercent(benchmark::State& state) {
  const DrawPlan plan = GamePlan(state, state.range(2) != 0);
  double n = 3, d = 500;
  double r = 1.5 * static_cast<double>(state.range(0) * state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(r);
    double percent = PlanPercent(n, d, r, plan);
    benchmark::DoNotOptimize(percent);
  }
}

void BM_GameDraws(benchmark::State& state) {
  const DrawPlan plan = GamePlan(state, state.range(2) != 0);
  double n = 3, d = 500, target = 90;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(target);
    std::optional<double> draws = PlanDraws(n, d, target, plan);
    benchmark::DoNotOptimize(draws);
  }
}

void BM_GameExpected(benchmark::State& state) {
  const DrawPlan plan = GamePlan(state, state.range(2) != 0);
  double n = 3, d = 500;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    double draws = ExpectedDrawsToWins(n, d, plan);
    benchmark::DoNotOptimize(draws);
  }
}

// {hard pity, wins, soft pity or not}
#define VARNODEL_GAME_ARGS                                                             \
  ArgsProduct({{90, 300, 1000}, {1, 10}, {0, 1}})->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_GamePercent)->VARNODEL_GAME_ARGS;
BENCHMARK(BM_GameDraws)->VARNODEL_GAME_ARGS;
BENCHMARK(BM_GameExpected)->VARNODEL_GAME_ARGS;

BENCHMARK(BM_PlanDraws)->Arg(1)->Arg(2)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_PlanDrawsSmallChance)->Arg(2)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
