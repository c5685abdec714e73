#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fields.h"

// The planner: at least k wins, a guaranteed win (天井), a price per draw, and the curve, for
// draws that each win with probability p = n/d. Every function here is pure, never fails and
// rejects nothing: inputs outside 0 < n < d, negative or non-finite draws flow through the
// arithmetic as in WinPercent and RepetitionsFor (calc/probability.h). All arithmetic is plain
// IEEE double arithmetic over the core's pow and log (calc/core_math.h), so every build gives
// the same bits. Every text is FormatResult's (calc/format_result.h), CP932 bytes.
// The incomplete beta is summed here, in its negative binomial form (whole k), rather than
// taken from a library: a library's would call each C library's exp, log and lgamma, which
// differ between glibc, the Windows runtime and emscripten's in the last bits.
//
// Accuracy. With u = 2^-53, p = n/d and q = 1 - p taken exactly, b = r - k + 1 and S the
// chance of fewer than k wins, PlanPercent for 1 <= k <= 1000, 0 < p <= 1/2 and 0 <= r < 2^52
// is within
//     E = 100 u (S (1.01 b + 7k + 4) + 4)
// of the exact percentage. Why: n / d is rounded once (relative u), which moves p^j by j u;
// q^b is 2^(b ln(1 - p) / ln 2) with ln(1 - p) taken from p itself (a few units, never the
// rounded (d - n) / d, whose rounding would move ln q by u / p), so q^b moves by at most
// (b p + 3 |b ln q| + 4) u: below 1.01 b u for p up to about 1/4, and above it only where
// q^b (so every term of S) is below 2^-100 b, too small to count; pow is within one unit;
// each of the k - 1 steps of the term recurrence rounds five times (with 1/j), the sum k - 1
// times; 1 - S and the * 100 once each; the 4 takes in the products of the (1 + u) factors.
// PlanDraws for 0 < P < 100 is within
//     ((1.01 b + 7k + 10) u + u (1 - e) / e + 4 u |ln e|) / |d ln S / db| + 8 u r
// of the exact draws r where the chance reaches P, with e = 1 - P/100 and b, S there: the
// error of ln S (that of S, of the logarithm and of e) over the slope of ln S, and the last
// roundings of the iteration (stopped once a step is under 2^-27 b, its error is about the
// square of that). tests/calc/make_planner_table.py computes both bounds, row by row.

// The most wins a plan counts; every evaluation costs about k steps.
inline constexpr int kMaxPlanWins = 100000;

// The targets of the milestones, as percentage field texts.
inline constexpr std::array<std::string_view, 9> kPlanMilestonePercents = {
    "10", "25", "50", "63.21", "75", "90", "95", "99", "99.9"};
// The draws of the milestones of the chance, as multiples of the denominator's number.
inline constexpr std::array<double, 5> kPlanDenominatorMultiples = {0.5, 1.0, 2.0, 3.0, 5.0};

// What is asked beyond the chance n/d. Counts are whole numbers of draws since the last top
// win (the win of the draw's own chance n/d).
struct DrawPlan {
  DrawPlan() = default;
  // The calculator's questions: wins, a hard pity and a cost, the games' rules left out.
  DrawPlan(int winsWanted, std::optional<double> pityDraw, std::optional<double> drawCost)
      : wins(winsWanted), pity(pityDraw), cost(drawCost) {}

  int wins = 1;                 // at least this many wins: 1 to kMaxPlanWins (more: NaN)
  std::optional<double> pity;   // the hard pity: this draw wins for sure
  std::optional<double> cost;   // the price of one draw
  std::optional<double> softPity;  // from this draw on the chance rises by softStep a draw
  double softStep = 0;             // percentage points added per draw from softPity, 0 to 100
  std::optional<double> current;   // draws already made since the last top win, below pity
  std::optional<double> featured;  // percent of top wins that are featured (50: a 50/50)
  bool guaranteed = false;         // the next top win is featured (with featured only)
};

// Whether `plan` counts whole draws: any of softPity, current, featured or guaranteed, or a
// pity with more than one win. Such a plan is answered by the exact distribution of
// calc/win_time.h (with a pity or a soft pity) or, where the chance never rises, by the
// mixture of binomial tails over the top wins the featured wins take: the draws r count as
// floor(r), the inverse is the fewest whole draws, and the chance n/d must lie in 0 to 1
// (otherwise every answer is NaN).
bool CountsWholeDraws(const DrawPlan& plan) noexcept;

// Whether a plan that counts whole draws can be worked out exactly here: at most
// kMaxWholePlanWins wins, and a distribution within WinTimeDistribution's limits. True for
// every other plan.
inline constexpr int kMaxWholePlanWins = 1000;
bool PlanIsComputable(double n, double d, const DrawPlan& plan) noexcept;

// The chance in percent of at least plan.wins wins in r draws.
//   - wins == 1 without pity: exactly WinPercent(n, d, r), bit for bit.
//   - wins >= 2: the binomial upper tail, continuous in r through the regularized incomplete
//     beta, 100 * I_p(k, r - k + 1), equal to the tail at whole r; 0 for r <= k - 1 and the
//     same as WinPercent for r = +inf.
//   - pity N: 100 for r >= N, WinPercent below; a NaN when wins >= 2 (no such plan).
//   - a plan that counts whole draws (CountsWholeDraws): the chance of at least `wins` (featured)
//     wins within floor(r) draws, exactly by its distribution; 0 below 0 draws.
// Within E(r) above (the whole-draw plans within calc/win_time.h's bound).
double PlanPercent(double n, double d, double r, const DrawPlan& plan) noexcept;

// The draws at which PlanPercent reaches `percent`, a real number, not rounded to whole draws.
//   - wins == 1 without pity: exactly RepetitionsFor(n, d, percent).
//   - the calculator's rule for targets: no value (unreachable) when 1 - percent/100 is not
//     greater than 0; with pity N a target of exactly 100 is reached at N and the draws are
//     never more than N.
//   - wins >= 2: 0 for a target of 0 or less; NaN where p is not between 0 and 1 or the
//     request is not finite; for p = 1, `wins`.
//   - a pity with a chance of 0: the pity's draw for any target above 0 up to 100.
//   - a plan that counts whole draws: the fewest whole draws whose PlanPercent reaches the
//     target (0 for a target of 0 or less; a target of 100 where the chance reaches 100, else
//     unreachable, as is any target above 100 and any target above 0 for a chance of 0
//     without pity).
// Within the bound above; about 4 evaluations of the tail (4k steps).
std::optional<double> PlanDraws(double n, double d, double percent, const DrawPlan& plan) noexcept;

// The fewest whole draws m >= 0 whose PlanPercent is at least `percent` (one pays per draw),
// found from `draws`, PlanDraws' answer for that target. NaN or an infinity for such `draws`.
double PlanWholeDraws(double n, double d, double percent, double draws,
                      const DrawPlan& plan) noexcept;

// The expected draws to the first win: 1/p = d/n, or with pity N, (1 - (1 - p)^N) / p.
double ExpectedDrawsToFirstWin(double n, double d, std::optional<double> pity) noexcept;

// The expected draws to the plan's K-th win (featured with a share): K d / n for the
// binomial, ExpectedDrawsToFirstWin for one win with a pity, and for a plan that counts whole
// draws the mean of its distribution (the first cycle from the current count, then the
// expected number of top wins less one times a fresh cycle). NaN where PlanIsComputable is
// false or the chance is outside 0 to 1 on a whole-draw plan.
double ExpectedDrawsToWins(double n, double d, const DrawPlan& plan) noexcept;

// The texts of a forward request: the chance, and with a cost, the cost of the draws
// (cost * r, cost * floor(r) on a plan that counts whole draws); `cost` is empty without one.
// No cost prints as "-0.00"; the cost of a negative number of draws (a target of 0 or less)
// is 0.
struct PlanChanceTexts {
  std::string percent;
  std::string cost;

  friend bool operator==(const PlanChanceTexts&, const PlanChanceTexts&) = default;
};
PlanChanceTexts PlanChance(double n, double d, double r, const DrawPlan& plan);

// The texts of an inverse request: the draws (kUnreachableText when unreachable) and the
// whole draws, and with a cost, the cost of each. The last three are empty when the target is
// unreachable, the costs also without a cost.
struct PlanTargetTexts {
  std::string draws;
  std::string wholeDraws;
  std::string cost;
  std::string wholeCost;

  friend bool operator==(const PlanTargetTexts&, const PlanTargetTexts&) = default;
};
PlanTargetTexts PlanTarget(double n, double d, double percent, const DrawPlan& plan);

// The expected draws to the first win with the plan's pity, and with a cost, the expected
// cost (empty without one). The first win of a plan that counts whole draws is its first
// (featured) win from the current count.
struct PlanExpectationTexts {
  std::string draws;
  std::string cost;

  friend bool operator==(const PlanExpectationTexts&, const PlanExpectationTexts&) = default;
};
PlanExpectationTexts PlanExpectation(double n, double d, const DrawPlan& plan);
// The same to the plan's K-th win (ExpectedDrawsToWins).
PlanExpectationTexts PlanWinsExpectation(double n, double d, const DrawPlan& plan);

// One point of the curve: PlanPercent at `draws`.
struct CurvePoint {
  double draws = 0;
  double percent = 0;

  friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// A marked point of the curve: a target of kPlanMilestonePercents with the draws that reach
// it, or a multiple of the denominator with the chance there. Texts as the planner prints them.
struct CurveMilestone {
  enum class Kind { kTarget, kDraws };
  Kind kind = Kind::kTarget;
  CurvePoint point;
  std::string percentText;
  std::string drawsText;

  friend bool operator==(const CurveMilestone&, const CurveMilestone&) = default;
};

// The chance over draws from 0 to the 99.9 % point (the draws that reach 99.9, with pity at
// most N): `pointCount` points at even steps, both ends included, plus the step to 100 at the
// guaranteed draw; the milestones that lie in that range, targets first, in the order of
// kPlanMilestonePercents and kPlanDenominatorMultiples. Empty (no points, no milestones,
// endDraws 0) when the 99.9 % point is not a positive finite number, or pointCount < 2.
struct PlanCurve {
  double endDraws = 0;
  std::vector<CurvePoint> points;
  std::vector<CurveMilestone> milestones;
};
PlanCurve BuildPlanCurve(double n, double d, const DrawPlan& plan, int pointCount);

// ResolveEnter with a plan: the same reading of the four field texts and the same choice of
// what to answer (numerator or denominator empty: nothing; draws filled and not
// kUnreachableText: the chance; else a filled percentage: the draws; else nothing), answered
// by PlanChance or PlanTarget. `field` and `text` are the field the calculator would write
// and its text; for the plan of one win without pity they are ResolveEnter's, byte for byte.
struct PlanUpdate {
  CalcField field = CalcField::kWinPercent;
  std::string text;
  std::string wholeDraws;  // the draws' answer only
  std::string cost;        // with a cost: of the draws given, or of the draws answered
  std::string wholeCost;   // the draws' answer with a cost only

  friend bool operator==(const PlanUpdate&, const PlanUpdate&) = default;
};
std::optional<PlanUpdate> ResolvePlan(const CalcFieldTexts& texts, const DrawPlan& plan);
