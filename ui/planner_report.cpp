/*
 * Turns the planner's field texts into the figures, tables and curve it shows. ReadPlan checks the
 * plan's fields one by one into a DrawPlan, and MakePlannerReport then checks draws, target and
 * chance. The first problem found ends the work with only the chance text filled. Otherwise the
 * plan functions of the calculation core supply the figures, and a last pass looks for texts that
 * are no number. Nothing is kept between calls.
 */
#include "ui/planner_report.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/format_result.h"
#include "calc/resolve.h"
#include "calc/text_to_number.h"

namespace {

// "／" (full-width solidus) in CP932.
constexpr std::string_view kSolidus = "\x81\x5e";

// The most draws a count holds exactly: above it a double no longer holds every whole number.
constexpr double kMaxCount = 0x1p53;

// The number `text` holds when it is wholly one number as a field reads it, blanks around it
// allowed.
std::optional<double> BlankedNumber(std::string_view text) {
  return WhollyANumber(TrimBlanks(text));
}

// Whether the digits `digits` stand for a number above 2^53, which would be rounded.
bool AboveTwoTo53(std::string_view digits) {
  // Compares text because a double cannot tell: 9007199254740993 would be rounded to 2^53 and pass
  // a numeric check. Leading zeros are dropped first; after that the longer text is the larger
  // number, and texts of equal length compare digit by digit.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return false;
  const std::string_view significant = digits.substr(first);
  constexpr std::string_view kTwoTo53 = "9007199254740992";
  if (significant.size() != kTwoTo53.size()) return significant.size() > kTwoTo53.size();
  return significant > kTwoTo53;
}

// A whole number of plain digits from `min` to 2^53 (a larger one is refused, not rounded).
std::optional<double> WholeCount(std::string_view text, double min) {
  const std::string_view digits = TrimBlanks(text);
  // Signs, points and exponents are refused here, so "1e3" is no count. AboveTwoTo53 runs last
  // because it expects digits only.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos ||
      AboveTwoTo53(digits)) {
    return std::nullopt;
  }
  const std::optional<double> value = BlankedNumber(digits);
  if (!value || *value < min || *value > kMaxCount) return std::nullopt;
  return value;
}

// A percentage (or percentage points) from 0 to 100.
std::optional<double> Share(std::string_view text) {
  const std::optional<double> value = BlankedNumber(text);
  // Written as a negated range so that a NaN, for which both comparisons are false, is refused
  // too.
  if (!value || !(*value >= 0.0 && *value <= 100.0)) return std::nullopt;
  return value;
}

bool IsNoNumber(const std::string& text) {
  // Searches within the text, so a sign or other characters around "nan" or "inf" do not hide it.
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// Reads the plan's own fields into `plan`; the first field that cannot be read.
PlannerProblem ReadPlan(const PlannerInput& input, DrawPlan& plan) {
  // Only a truly empty field means "not given": one that holds just blanks goes on to WholeCount
  // and is a problem. After a problem the plan is partly filled and must not be used.
  if (!input.wins.empty()) {
    const std::optional<double> wins = WholeCount(input.wins, 1.0);
    // The upper limit is checked before the cast to int below.
    if (!wins || *wins > kMaxPlanWins) return PlannerProblem::kWins;
    plan.wins = static_cast<int>(*wins);
  }
  if (!input.pity.empty()) {
    plan.pity = WholeCount(input.pity, 1.0);
    if (!plan.pity) return PlannerProblem::kPity;
  }
  if (!input.softPity.empty()) {
    plan.softPity = WholeCount(input.softPity, 1.0);
    if (!plan.softPity) return PlannerProblem::kSoftPity;
  }
  if (!input.softStep.empty()) {
    const std::optional<double> step = Share(input.softStep);
    if (!step) return PlannerProblem::kSoftStep;
    plan.softStep = *step;
  }
  // Checked after both values were read, so an unreadable one is named before the missing partner.
  if (input.softPity.empty() != input.softStep.empty()) return PlannerProblem::kSoftPair;
  if (!input.current.empty()) {
    plan.current = WholeCount(input.current, 0.0);
    if (!plan.current) return PlannerProblem::kCurrent;
    // With a pity of 90, 89 draws made are accepted and 90 are refused.
    if (plan.pity && *plan.current >= *plan.pity) return PlannerProblem::kCurrentPastPity;
  }
  if (!input.featured.empty()) {
    plan.featured = Share(input.featured);
    if (!plan.featured) return PlannerProblem::kFeatured;
  }
  plan.guaranteed = input.guaranteed;
  if (plan.guaranteed && !plan.featured) return PlannerProblem::kGuaranteeAlone;
  if (!input.cost.empty()) {
    plan.cost = BlankedNumber(input.cost);
    if (!plan.cost || !(*plan.cost >= 0.0) || std::isinf(*plan.cost)) {
      // Takes the refused price out of the plan again.
      plan.cost.reset();
      return PlannerProblem::kCost;
    }
  }
  return PlannerProblem::kNone;
}

// A current count of 0 is still a rule, since the test is whether a value was given. Several wins
// and the hard pity are not covered; callers test them separately.
bool HasGameRules(const DrawPlan& plan) {
  return plan.softPity || plan.current || plan.featured || plan.guaranteed;
}

}  // namespace

PlannerReport MakePlannerReport(const PlannerInput& input) {
  PlannerReport report;
  report.chance.append(input.numerator).append(kSolidus).append(input.denominator);
  if (input.numerator.empty() || input.denominator.empty()) return report;

  DrawPlan plan;
  // Each later check runs only while the problem is still kNone, so the first one found is the one
  // reported.
  report.problem = ReadPlan(input, plan);
  // The calculator's own answer in its draws field is no count of draws to show.
  const bool hasDraws = !input.draws.empty() && input.draws != kUnreachableText;
  if (report.problem == PlannerProblem::kNone && hasDraws && !BlankedNumber(input.draws)) {
    report.problem = PlannerProblem::kDraws;
  }
  std::optional<double> target;
  if (report.problem == PlannerProblem::kNone && !input.target.empty()) {
    target = BlankedNumber(input.target);
    if (!target || std::isnan(*target)) report.problem = PlannerProblem::kTarget;
  }
  const double n = TextToNumber(input.numerator);
  const double d = TextToNumber(input.denominator);
  // A plain plan for one win skips the range check: 3/2 goes on to the calculator's formula, while
  // the same chance with two wins is kChance.
  if (report.problem == PlannerProblem::kNone && (plan.wins > 1 || plan.pity || HasGameRules(plan))) {
    const double p = n / d;
    // 0/0 gives NaN, which this form refuses as well.
    if (!(p >= 0.0 && p <= 1.0)) {
      report.problem = PlannerProblem::kChance;
    } else if (!PlanIsComputable(n, d, plan)) {
      report.problem = PlannerProblem::kTooLong;
    }
  }
  if (report.problem != PlannerProblem::kNone) return report;

  report.expectedWins = plan.wins;
  report.featuredWins = plan.featured.has_value();
  if (hasDraws) {
    const double draws = TextToNumber(input.draws);
    const PlanChanceTexts chance = PlanChance(n, d, draws, plan);
    report.percent = chance.percent;
    report.drawsCost = chance.cost;
    // The curve's mark needs the chance as a number, not the text above.
    report.request = CurvePoint{draws, PlanPercent(n, d, draws, plan)};
  }
  // The hard pity alone does not count here, though it does call for the chance check above.
  const bool severalOrRules = plan.wins > 1 || HasGameRules(plan);
  const PlanExpectationTexts expectation =
      severalOrRules ? PlanWinsExpectation(n, d, plan) : PlanExpectation(n, d, plan);
  report.expectedDraws = expectation.draws;
  report.expectedCost = expectation.cost;
  if (target) {
    const PlanTargetTexts texts = PlanTarget(n, d, *target, plan);
    report.targetDraws = texts.draws;
    report.targetCost = texts.cost;
  }

  for (std::size_t i = 0; i < kPlanMilestonePercents.size(); ++i) {
    const std::string_view milestone = kPlanMilestonePercents[i];
    const PlanTargetTexts texts = PlanTarget(n, d, TextToNumber(milestone), plan);
    report.targets[i] = {std::string(milestone), texts.draws, texts.wholeDraws, texts.wholeCost,
                         texts.cost};
  }
  for (std::size_t i = 0; i < kPlanDenominatorMultiples.size(); ++i) {
    // With a denominator of 100, a multiple of 2 stands for 200 draws.
    const double draws = kPlanDenominatorMultiples[i] * d;
    report.multiples[i] = {FormatResult(draws), PlanChance(n, d, draws, plan).percent};
  }
  report.curve = BuildPlanCurve(n, d, plan, kPlannerCurvePoints);

  // The calculator's own formula answers every chance; where its figures are no number, say so.
  bool noNumber = IsNoNumber(report.percent) || IsNoNumber(report.drawsCost) ||
                  IsNoNumber(report.expectedDraws) || IsNoNumber(report.expectedCost) ||
                  IsNoNumber(report.targetDraws) || IsNoNumber(report.targetCost);
  for (const PlannerTargetRow& row : report.targets) {
    noNumber = noNumber || IsNoNumber(row.draws) || IsNoNumber(row.wholeDraws) ||
               IsNoNumber(row.cost);
  }
  for (const PlannerMultipleColumn& column : report.multiples) {
    noNumber = noNumber || IsNoNumber(column.draws) || IsNoNumber(column.percent);
  }
  // The figures stay in the report, so they are shown together with the explanation.
  if (noNumber) report.problem = PlannerProblem::kNotANumber;
  return report;
}
