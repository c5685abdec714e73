/*
 * Turns the planner's input texts into the report the dialog shows. MakePlannerReport parses each
 * text once, gathers wins, pity and cost in one DrawPlan and passes that same plan to every
 * calculation, so the texts, both tables and the curve agree with each other.
 */
#include "ui/planner_report.h"

#include <cmath>
#include <optional>

#include "calc/format_result.h"
#include "calc/text_to_number.h"

namespace {

// "／" (full-width solidus) in CP932.
constexpr std::string_view kSolidus = "\x81\x5e";

// Keeps "not given" apart from zero: an empty text gives no value, "0" gives one.
std::optional<double> OptionalNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return TextToNumber(text);
}

int WinsOf(std::string_view text) {
  if (text.empty()) return 1;
  const double wins = TextToNumber(text);
  // "2.5" fails the floor test and NaN every comparison; the range check also keeps the cast
  // within int.
  if (wins >= 1.0 && wins <= kMaxPlanWins && wins == std::floor(wins)) {
    return static_cast<int>(wins);
  }
  // A count the plan cannot take: every text that depends on it reads "nan".
  return kMaxPlanWins + 1;
}

}  // namespace

PlannerReport MakePlannerReport(const PlannerInput& input) {
  PlannerReport report;
  report.chance.append(input.numerator).append(kSolidus).append(input.denominator);
  if (input.numerator.empty() || input.denominator.empty()) return report;

  const double n = TextToNumber(input.numerator);
  const double d = TextToNumber(input.denominator);
  DrawPlan plan;
  plan.wins = WinsOf(input.wins);
  plan.pity = OptionalNumber(input.pity);
  plan.cost = OptionalNumber(input.cost);

  if (!input.draws.empty()) {
    const double draws = TextToNumber(input.draws);
    const PlanChanceTexts chance = PlanChance(n, d, draws, plan);
    report.percent = chance.percent;
    report.drawsCost = chance.cost;
    // Keeps the numbers themselves, since the curve's mark needs a position and not a formatted
    // text.
    report.request = CurvePoint{draws, PlanPercent(n, d, draws, plan)};
  }
  const PlanExpectationTexts expectation = PlanExpectation(n, d, plan);
  report.expectedDraws = expectation.draws;
  report.expectedCost = expectation.cost;

  for (std::size_t i = 0; i < kPlanMilestonePercents.size(); ++i) {
    const std::string_view target = kPlanMilestonePercents[i];
    const PlanTargetTexts texts = PlanTarget(n, d, TextToNumber(target), plan);
    report.targets[i] = {std::string(target), texts.draws, texts.wholeDraws, texts.wholeCost};
  }
  for (std::size_t i = 0; i < kPlanDenominatorMultiples.size(); ++i) {
    // A multiple of 2 with d = 100 asks for the chance in 200 draws, whatever the draws field
    // holds.
    const double draws = kPlanDenominatorMultiples[i] * d;
    report.multiples[i] = {FormatResult(draws), PlanChance(n, d, draws, plan).percent};
  }
  report.curve = BuildPlanCurve(n, d, plan, kPlannerCurvePoints);
  return report;
}
