// libFuzzer target of the planner: every value and text of calc/planner.h over any inputs.
//
// Input: n, d, a draws or target value and a pity, 8 bytes each as doubles (missing bytes are
// zero), then two bytes for the wins (1 to 1,200, so that an evaluation stays short) and one
// whose low bits choose a pity, a cost and the games' rules (a soft pity, its step, a count
// carried in, a featured share, the guarantee), whose values follow in five more bytes: soft
// pity and count as a share of the pity (or up to 255), step and share in percent (0 to 255,
// so that values past 100 are tried too). Every violated property prints what failed and
// aborts: one win without pity is the calculator's answer bit for bit, a text is never empty
// nor longer than a field's 99 bytes, a curve's points lie in order from 0 to its end; a plan
// that counts whole draws answers whole draws whose chance reaches the target, one draw fewer
// does not, and its chance never falls.

#include <algorithm>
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
  const auto byte = [&](std::size_t i) { return size > i ? static_cast<double>(data[i]) : 0.0; };
  const bool smallPity = plan.pity && std::isfinite(*plan.pity) && *plan.pity < 2000;
  const double scale = smallPity ? *plan.pity / 255.0 : 1.0;
  if (choice & 4) {
    plan.softPity = std::max(1.0, std::round(byte(35) * scale));
    plan.softStep = byte(36);
  }
  if (choice & 8) plan.current = std::floor(byte(37) * scale);
  if (choice & 16) plan.featured = byte(38);
  if (choice & 32) plan.guaranteed = true;

  if (wins == 1 && !plan.pity && !CountsWholeDraws(plan)) {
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

  if (CountsWholeDraws(plan) && n / d >= 0.0 && n / d <= 1.0 && PlanIsComputable(n, d, plan)) {
    const std::optional<double> draws = PlanDraws(n, d, x, plan);
    if (draws && !std::isnan(*draws)) {
      Require(*draws == std::floor(*draws) && *draws >= 0.0, "whole draws that are not whole");
      Require(PlanPercent(n, d, *draws, plan) >= x, "whole draws that do not reach the target");
      // Past 2^53 a double names no count one draw fewer.
      Require(*draws == 0.0 || *draws > 0x1p53 || PlanPercent(n, d, *draws - 1.0, plan) < x,
              "whole draws that are not the fewest");
    }
    // A chance of several wins is 100 (1 - s), s the chance of fewer, so where it is tiny its
    // double carries the rounding of s, a few units of 2^-53 absolute; a fall within that
    // noise, far below the texts' hundredths, is no fall.
    if (std::isfinite(x) && x >= 0.0 && x < 1e7) {
      Require(PlanPercent(n, d, x, plan) <= PlanPercent(n, d, x + 1.0, plan) + 1e-9,
              "a chance that falls");
    }
    const double expected = ExpectedDrawsToWins(n, d, plan);
    Require(std::isnan(expected) || expected >= 0.0, "negative expected draws");
  }

  const PlanCurve curve = BuildPlanCurve(n, d, plan, 11);
  if (!curve.points.empty()) {
    Require(curve.points.front().draws == 0.0, "a curve that does not start at 0");
    for (std::size_t i = 1; i < curve.points.size(); ++i)
      Require(curve.points[i - 1].draws <= curve.points[i].draws, "a curve out of order");
    Require(curve.points.back().draws == curve.endDraws, "a curve that misses its end");
  }
  return 0;
}
