// ResolveEnter on one press of "enter", beside the C library doing the same work: four strtod
// calls on the same texts, the power or the two logarithms, and one snprintf("%0.2f") into a
// field-sized buffer. Each pair runs in the same process so that their ratio is meaningful.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "calc/fields.h"
#include "calc/resolve.h"

namespace {

// Field texts held in run-time strings; every iteration lets the optimiser assume they may
// have changed, so nothing is computed once and folded away.
struct Fields {
  std::string numerator;
  std::string denominator;
  std::string repetitions;
  std::string winPercent;
};

// The road of one request: 1 / 319 with 319 draws, the percentage empty.
Fields ForwardFields() { return {"1", "319", "319", ""}; }
// The inverse request: 1 / 319, the repetitions empty, a target of 50 percent.
Fields InverseFields() { return {"1", "319", "", "50"}; }

void Escape(Fields& f) {
  benchmark::DoNotOptimize(f.numerator.data());
  benchmark::DoNotOptimize(f.denominator.data());
  benchmark::DoNotOptimize(f.repetitions.data());
  benchmark::DoNotOptimize(f.winPercent.data());
  benchmark::ClobberMemory();
}

void RunResolveEnter(benchmark::State& state, Fields f) {
  for (auto _ : state) {
    Escape(f);
    const CalcFieldTexts texts{f.numerator, f.denominator, f.repetitions, f.winPercent};
    std::optional<FieldUpdate> update = ResolveEnter(texts);
    benchmark::DoNotOptimize(update);
    benchmark::ClobberMemory();
  }
}

struct Numbers {
  double n;
  double d;
  double r;
  double p;
};

Numbers ReadAll(const Fields& f) {
  return {std::strtod(f.numerator.c_str(), nullptr), std::strtod(f.denominator.c_str(), nullptr),
          std::strtod(f.repetitions.c_str(), nullptr), std::strtod(f.winPercent.c_str(), nullptr)};
}

void RunCLibraryForward(benchmark::State& state) {
  Fields f = ForwardFields();
  std::array<char, kFieldBufferSize> buffer{};
  for (auto _ : state) {
    Escape(f);
    const Numbers v = ReadAll(f);
    const double q = (v.d - v.n) / v.d;
    const double percent = (1.0 - std::pow(q, v.r)) * 100.0;
    std::snprintf(buffer.data(), buffer.size(), "%0.2f", percent);
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
}

void RunCLibraryInverse(benchmark::State& state) {
  Fields f = InverseFields();
  std::array<char, kFieldBufferSize> buffer{};
  for (auto _ : state) {
    Escape(f);
    const Numbers v = ReadAll(f);
    const double e = 1.0 - (v.p / 100.0);
    const double q = (v.d - v.n) / v.d;
    const double draws = std::log(e) / std::log(q);
    std::snprintf(buffer.data(), buffer.size(), "%0.2f", draws);
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
}

void BM_ResolveEnterForward(benchmark::State& state) { RunResolveEnter(state, ForwardFields()); }
void BM_CLibraryForward(benchmark::State& state) { RunCLibraryForward(state); }
void BM_ResolveEnterInverse(benchmark::State& state) { RunResolveEnter(state, InverseFields()); }
void BM_CLibraryInverse(benchmark::State& state) { RunCLibraryInverse(state); }

BENCHMARK(BM_ResolveEnterForward);
BENCHMARK(BM_CLibraryForward);
BENCHMARK(BM_ResolveEnterInverse);
BENCHMARK(BM_CLibraryInverse);

}  // namespace

BENCHMARK_MAIN();
