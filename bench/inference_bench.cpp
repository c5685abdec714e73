// From what was seen back to the odds: one posterior over six settings of three kinds of hit
// (3,000 and 10^7 draws), and one exact interval of a rate (2 hits in 1,500 draws, and a
// half of 10^7), each with its inputs held in run-time values so that nothing is folded away.

#include <benchmark/benchmark.h>

#include <vector>

#include "calc/inference.h"

namespace {

// Six settings of BIG, REG and a small role.
const std::vector<std::vector<DrawChance>> kSettings = {
    {{1, 299.3}, {1, 455.1}, {1, 6.49}}, {{1, 292.6}, {1, 420.1}, {1, 6.18}},
    {{1, 284.9}, {1, 368.2}, {1, 6.01}}, {{1, 273.1}, {1, 321.3}, {1, 5.86}},
    {{1, 262.1}, {1, 287.4}, {1, 5.70}}, {{1, 252.1}, {1, 252.1}, {1, 5.49}}};

void PosteriorOf(benchmark::State& state, double draws, std::vector<double> hits) {
  std::vector<std::vector<DrawChance>> settings = kSettings;
  for (auto _ : state) {
    benchmark::DoNotOptimize(draws);
    benchmark::DoNotOptimize(hits.data());
    benchmark::DoNotOptimize(settings.data());
    SettingPosterior posterior = PosteriorOverSettings(draws, hits, settings, {});
    benchmark::DoNotOptimize(posterior.probabilities.data());
  }
}

void BM_Posterior6x3(benchmark::State& state) { PosteriorOf(state, 3000, {11, 8, 512}); }
void BM_Posterior6x3TenMillion(benchmark::State& state) {
  PosteriorOf(state, 1e7, {36000, 31000, 1700000});
}

void IntervalOf(benchmark::State& state, double hits, double draws) {
  double level = 95;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(draws);
    benchmark::DoNotOptimize(level);
    RateInterval interval = ClopperPearsonInterval(hits, draws, level);
    benchmark::DoNotOptimize(interval);
  }
}

void BM_Interval2In1500(benchmark::State& state) { IntervalOf(state, 2, 1500); }
void BM_IntervalHalfOfTenMillion(benchmark::State& state) { IntervalOf(state, 5e6, 1e7); }

BENCHMARK(BM_Posterior6x3);
BENCHMARK(BM_Posterior6x3TenMillion);
BENCHMARK(BM_Interval2In1500);
BENCHMARK(BM_IntervalHalfOfTenMillion);

}  // namespace

BENCHMARK_MAIN();
