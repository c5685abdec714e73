// libFuzzer target of the planner: every value and text of calc/planner.h over any inputs.
//
// Input: n, d, a draws or target value and a pity, 8 bytes each as doubles (missing bytes are
// zero), then two bytes for the wins (1 to 1,200, so that an evaluation stays short) and one
// whose low bits choose a pity and a cost. Every violated property prints what failed and
// aborts: one win without pity is the calculator's answer bit for bit, a text is never empty
// nor longer than a field's 99 bytes, a curve's points lie in order from 0 to its end.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "calc/fields.h"
#include "calc/planner.h"
#include "calc/probability.h"

namespace {

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "planner_fuzz: %s\n", what);
  std::abort();
}

bool SameDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

double DoubleAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
  std::uint8_t bytes[8] = {};
  for (std::size_t i = 0; i < 8 && offset + i < size; ++i) bytes[i] = data[offset + i];
  double value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

void RequireText(const std::string& text, bool mayBeEmpty) {
  Require(mayBeEmpty || !text.empty(), "an empty text");
  Require(text.size() < kFieldBufferSize, "a text longer than a field holds");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const double n = DoubleAt(data, size, 0);
  const double d = DoubleAt(data, size, 8);
  const double x = DoubleAt(data, size, 16);
  const double pity = DoubleAt(data, size, 24);
  const int wins = size > 33 ? 1 + (data[32] | data[33] << 8) % 1200 : 1;
  const std::uint8_t choice = size > 34 ? data[34] : 0;
  DrawPlan plan{wins, std::nullopt, std::nullopt};
  if (choice & 1) plan.pity = pity;
  if (choice & 2) plan.cost = pity;

  if (wins == 1 && !plan.pity) {
    Require(SameDouble(PlanPercent(n, d, x, plan), WinPercent(n, d, x)),
            "one win is not WinPercent");
    const std::optional<double> expected = RepetitionsFor(n, d, x);
    const std::optional<double> draws = PlanDraws(n, d, x, plan);
    Require(draws.has_value() == expected.has_value() && (!draws || SameDouble(*draws, *expected)),
            "one win is not RepetitionsFor");
  }
  const PlanChanceTexts chance = PlanChance(n, d, x, plan);
  RequireText(chance.percent, false);
  RequireText(chance.cost, !plan.cost);
  const PlanTargetTexts target = PlanTarget(n, d, x, plan);
  RequireText(target.draws, false);
  RequireText(target.wholeDraws, true);
  RequireText(target.cost, true);
  RequireText(target.wholeCost, true);
  const PlanExpectationTexts expectation = PlanExpectation(n, d, plan);
  RequireText(expectation.draws, false);

  const PlanCurve curve = BuildPlanCurve(n, d, plan, 11);
  if (!curve.points.empty()) {
    Require(curve.points.front().draws == 0.0, "a curve that does not start at 0");
    for (std::size_t i = 1; i < curve.points.size(); ++i)
      Require(curve.points[i - 1].draws <= curve.points[i].draws, "a curve out of order");
    Require(curve.points.back().draws == curve.endDraws, "a curve that misses its end");
  }
  return 0;
}
