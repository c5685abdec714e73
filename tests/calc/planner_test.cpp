/*
 * Checks the draw planner from its numbers up to its display texts. PlanPercent turns draws into a
 * percent and PlanDraws inverts it, while PlanChance and PlanTarget give the same answers as
 * formatted text. The tests compare these with a precomputed table, then with WinPercent and
 * RepetitionsFor, which a plan of one win without pity has to match exactly. Parameterized cases
 * pin the texts at the edges, and the last tests cover the whole-draw answer, the expectations and
 * the curve. The expected strings fix the rounding too, so a change in formatting breaks them as
 * surely as a change in the math.
 */
#include "calc/planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/bit_cast.h"
#include "calc/format_result.h"
#include "calc/probability.h"
#include "calc/resolve.h"
#include "planner_table.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A plan of k wins with neither of the optional parts: the second field is the draw at which a win
// is guaranteed, the third the cost of one draw.
DrawPlan Wins(int k) { return DrawPlan{k, std::nullopt, std::nullopt}; }

// Stricter than ==, since 0.0 and -0.0 count as different, yet looser for NaN, where any two
// payloads match.
bool SameBits(double a, double b) {
  return BitCast<std::uint64_t>(a) == BitCast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

// Against the values computed at 50 digits: every value within its stated bound, and every text
// the correctly rounded one wherever the bound decides it.
TEST(PlannerAccuracy, MatchesTheTableWithinTheBound) {
  int decided = 0;
  int agreeing = 0;
  for (const PlannerRow& row : kPlannerTable) {
    SCOPED_TRACE(testing::Message() << row.n << "/" << row.d << " k=" << row.wins
                                    << (row.inverse ? " percent=" : " draws=") << row.given);
    const DrawPlan plan = Wins(row.wins);
    double value = 0;
    std::string text;
    // `given` is a percent in an inverse row and a number of draws otherwise, so `exact` and
    // `bound` are in draws for the first kind and in percent for the second.
    if (row.inverse) {
      const std::optional<double> draws = PlanDraws(row.n, row.d, row.given, plan);
      // Has to be an ASSERT: it leaves the test before the next line dereferences an empty
      // optional.
      ASSERT_TRUE(draws.has_value());
      value = *draws;
      text = PlanTarget(row.n, row.d, row.given, plan).draws;
    } else {
      value = PlanPercent(row.n, row.d, row.given, plan);
      text = PlanChance(row.n, row.d, row.given, plan).percent;
    }
    // A NaN value fails here as well, because its comparison with the bound is false.
    EXPECT_LE(std::fabs(value - row.exact), row.bound) << "value " << value;
    if (row.decidable) {
      EXPECT_EQ(text, row.text);
      ++decided;
    }
    // Counted for undecidable rows too, which is what lets the total after the loop demand
    // agreement on the full table.
    if (text == row.text) ++agreeing;
  }
  // With ln q taken from p, even the rows the bound leaves open print mpmath's text.
  EXPECT_EQ(agreeing, static_cast<int>(std::size(kPlannerTable)));
  // The bound leaves only a few rows undecided (very small chances, where the rounding of
  // (d - n) / d itself moves the answer by hundredths).
  EXPECT_GT(decided, 1400);
}

// One win without pity is the calculator's own question, bit for bit, whatever the input.
TEST(PlannerOneWin, IsTheCalculatorsAnswerForEveryInput) {
  // The fixed seed repeats the same inputs on each run with a given standard library; the
  // distributions may map them differently in another one.
  std::mt19937_64 rng(20261220);
  const std::vector<double> specials = {0.0, -0.0, 1.0, -1.0, 2.0, 1e300, -1e300, 5e-324,
                                        kInf, -kInf, kNaN, 100.0, 120.0, 99.99, 0.5};
  std::uniform_real_distribution<double> wide(-1e4, 1e4);
  std::uniform_int_distribution<std::size_t> pick(0, specials.size() - 1);
  // Called with i, i + 1 and i + 2, so exactly one of the three inputs is a special value and its
  // place rotates: n at i = 0, x at i = 1, d at i = 2.
  const auto value = [&](int i) { return i % 3 == 0 ? specials[pick(rng)] : wide(rng); };
  for (int i = 0; i < 20000; ++i) {
    const double n = value(i), d = value(i + 1), x = value(i + 2);
    SCOPED_TRACE(testing::Message() << n << " " << d << " " << x);
    // x serves twice in each round, as a number of draws here and as a target percent for
    // PlanDraws below.
    ASSERT_TRUE(SameBits(PlanPercent(n, d, x, Wins(1)), WinPercent(n, d, x)));
    const std::optional<double> expected = RepetitionsFor(n, d, x);
    const std::optional<double> draws = PlanDraws(n, d, x, Wins(1));
    ASSERT_EQ(draws.has_value(), expected.has_value());
    if (expected) {
      ASSERT_TRUE(SameBits(*draws, *expected));
    }
    ASSERT_EQ(PlanChance(n, d, x, Wins(1)).percent, FormatResult(WinPercent(n, d, x)));
    ASSERT_EQ(PlanTarget(n, d, x, Wins(1)).draws,
              expected ? FormatResult(*expected) : std::string(kUnreachableText));
  }
}

// The plan of one win without pity answers every press as the calculator does.
TEST(ResolvePlan, OneWinIsResolveEnter) {
  // Fifteen texts for three of the fields and three denominators give 15 * 3 * 15 * 15 = 10,125
  // combinations of empty, malformed, out-of-range and valid input.
  const std::vector<std::string> texts = {"", "1", "319", "0", "50", "100", "120", "abc", " ",
                                          "2.5", "-1", "1d2", "1/319", "1e999", kUnreachableText};
  for (const std::string& n : texts)
    for (const std::string& d : {std::string("319"), std::string(""), std::string("0")})
      for (const std::string& r : texts)
        for (const std::string& p : texts) {
          const CalcFieldTexts fields{n, d, r, p};
          const std::optional<FieldUpdate> expected = ResolveEnter(fields);
          const std::optional<PlanUpdate> update = ResolvePlan(fields, Wins(1));
          // Presence is compared first, so the dereferences below are reached only when both sides
          // hold an update.
          ASSERT_EQ(update.has_value(), expected.has_value()) << n << "|" << d << "|" << r << "|" << p;
          if (expected) {
            ASSERT_EQ(update->field, expected->field);
            ASSERT_EQ(update->text, expected->text);
          }
        }
}

TEST(ResolvePlan, AnswersWithThePlan) {
  EXPECT_EQ(ResolvePlan({"1", "319", "1000", ""}, Wins(2)),
            (PlanUpdate{CalcField::kWinPercent, "82.06", "", "", ""}));
  // The cost comes from the unrounded draws: 371812.53 / 300 is about 1239.375, shown as 1239.38,
  // whereas 1239.38 * 300 would be 371814.00. The whole cost is 1240 * 300.
  EXPECT_EQ(ResolvePlan({"1", "319", "", "90"}, {2, std::nullopt, 300.0}),
            (PlanUpdate{CalcField::kRepetitions, "1239.38", "1240.00", "371812.53", "372000.00"}));
  // An unreachable text left in the draws field does not block a new answer: the percent is taken
  // as the input and the draws are overwritten, here with the guaranteed draw.
  EXPECT_EQ(ResolvePlan({"1", "319", kUnreachableText, "100"}, {1, 300.0, std::nullopt}),
            (PlanUpdate{CalcField::kRepetitions, "300.00", "300.00", "", ""}));
  EXPECT_EQ(ResolvePlan({"1", "", "5", ""}, Wins(2)), std::nullopt);
}

// Inputs and expected texts of one PlanChance call; `cost` is empty when the plan has no cost per
// draw.
struct ChanceCase {
  const char* name;
  double n, d, r;
  DrawPlan plan;
  const char* percent;
  const char* cost;
};

// PrintToStringParamName builds the test's name from this output, so each `name` must be unique
// within its suite and made of letters, digits and underscores.
void PrintTo(const ChanceCase& c, std::ostream* os) { *os << c.name; }

class PlannerChance : public testing::TestWithParam<ChanceCase> {};

TEST_P(PlannerChance, Texts) {
  const ChanceCase& c = GetParam();
  EXPECT_EQ(PlanChance(c.n, c.d, c.r, c.plan), (PlanChanceTexts{c.percent, c.cost}));
}

// Fractional draws follow the regularized incomplete beta function I_p(k, draws - k + 1): for two
// wins at p = 1/2 and 1.5 draws it is 0.1161, between 0 at one draw and 0.25 at two.
// FiveOfFiveHalvesIsExact is 1/32 = 3.125 %, a tie that must round up to 3.13. With pity and two
// wins, 300.5 draws count as 300; a win forced at draw 300 could only be the first, so 24.23 is
// the plain binomial chance of two wins in 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlannerChance,
    testing::ValuesIn(std::vector<ChanceCase>{
        {"TwoWinsInAThousand", 1, 319, 1000, Wins(2), "82.06", ""},
        {"TwoOfTwoHalves", 1, 2, 2, Wins(2), "25.00", ""},
        {"FiveOfFiveHalvesIsExact", 1, 2, 5, Wins(5), "3.13", ""},
        {"FewerDrawsThanWins", 1, 2, 1, Wins(2), "0.00", ""},
        {"JustPastTheStart", 1, 2, 1.5, Wins(2), "11.61", ""},
        {"EndlessDraws", 1, 319, kInf, Wins(3), "100.00", ""},
        {"NaNDrawsFlow", 1, 319, kNaN, Wins(3), "nan", ""},
        {"NumeratorAboveDenominator", 3, 2, 2.5, Wins(2), "nan", ""},
        {"ManyWinsFarAway", 1, 319, 319, Wins(1000), "0.00", ""},
        {"UnderflowingStartStillCounts", 1, 100, 80000, Wins(1000), "0.00", ""},
        {"ThousandWinsAroundTheMean", 1, 100, 100000, Wins(1000), "50.43", ""},
        {"PityBefore", 1, 319, 299, {1, 300.0, std::nullopt}, "60.89", ""},
        {"PityAt", 1, 319, 300, {1, 300.0, std::nullopt}, "100.00", ""},
        {"PityWithTwoWinsCountsWholeDraws", 1, 319, 300.5, {2, 300.0, std::nullopt}, "24.23",
         ""},
        {"CostOfTheDraws", 1, 319, 319, {1, std::nullopt, 300.0}, "63.27", "95700.00"},
        {"TooManyWinsIsNoPlan", 1, 2, 5, Wins(kMaxPlanWins + 1), "nan", ""},
    }),
    testing::PrintToStringParamName());

// `texts` is in the order draws, whole draws, cost, whole cost; the last two stay empty without a
// cost per draw.
struct TargetCase {
  const char* name;
  double n, d, percent;
  DrawPlan plan;
  PlanTargetTexts texts;
};

}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads for the planner's own
// types must sit outside the unnamed namespace, which is closed above and reopened below for this
// reason.
void PrintTo(const PlanTargetTexts& t, std::ostream* os) {
  *os << '{' << t.draws << ", " << t.wholeDraws << ", " << t.cost << ", " << t.wholeCost << '}';
}
void PrintTo(const PlanChanceTexts& t, std::ostream* os) { *os << '{' << t.percent << ", " << t.cost << '}'; }

namespace {

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class PlannerTarget : public testing::TestWithParam<TargetCase> {};

TEST_P(PlannerTarget, Texts) {
  const TargetCase& c = GetParam();
  EXPECT_EQ(PlanTarget(c.n, c.d, c.percent, c.plan), c.texts);
}

// One win keeps the calculator's raw draws, even -0.00 or ln(1.05) / ln(318/319) = -15.54 for a
// target of -5 %, but whole draws and costs stop at zero. An answer that is already whole is not
// raised: 75 % at 1/2 stays at 2.00. Pity caps the draws, so 90 % takes 300 instead of 733.37, and
// it makes 100 % reachable but not 120 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlannerTarget,
    testing::ValuesIn(std::vector<TargetCase>{
        {"HalfChance", 1, 319, 50, Wins(1), {"220.77", "221.00", "", ""}},
        {"WholeDrawsOfAnExactAnswer", 1, 2, 75, Wins(1), {"2.00", "2.00", "", ""}},
        {"ZeroTarget", 1, 319, 0, Wins(1), {"-0.00", "0.00", "", ""}},
        {"Unreachable", 1, 319, 100, Wins(1), {kUnreachableText, "", "", ""}},
        {"TwoWinsHalfChance", 1, 319, 50, Wins(2), {"535.05", "536.00", "", ""}},
        {"TwoWinsZeroTarget", 1, 319, 0, Wins(2), {"0.00", "0.00", "", ""}},
        {"TwoWinsBelowZeroCostNothing", 1, 319, -5, {2, std::nullopt, 300.0},
         {"0.00", "0.00", "0.00", "0.00"}},
        {"OneWinBelowZeroKeepsTheCalculatorsDraws", 1, 319, -5, {1, std::nullopt, 300.0},
         {"-15.54", "0.00", "0.00", "0.00"}},
        {"TwoWinsOfASureChance", 1, 1, 50, Wins(3), {"3.00", "3.00", "", ""}},
        {"PityWithNoChance", 0, 319, 50, {1, 300.0, std::nullopt}, {"300.00", "300.00", "", ""}},
        {"TwoWinsUnreachable", 1, 319, 100, Wins(2), {kUnreachableText, "", "", ""}},
        {"TwoWinsOfNoChance", 0, 319, 50, Wins(2), {"nan", "nan", "", ""}},
        {"PityCapsTheDraws", 1, 319, 90, {1, 300.0, std::nullopt}, {"300.00", "300.00", "", ""}},
        {"PityBelowTheCap", 1, 319, 50, {1, 300.0, std::nullopt}, {"220.77", "221.00", "", ""}},
        {"PityReachesAHundred", 1, 319, 100, {1, 300.0, std::nullopt},
         {"300.00", "300.00", "", ""}},
        {"PityCannotPassAHundred", 1, 319, 120, {1, 300.0, std::nullopt},
         {kUnreachableText, "", "", ""}},
        {"CostOfATarget", 1, 319, 90, {1, std::nullopt, 300.0},
         {"733.37", "734.00", "220011.82", "220200.00"}},
        {"CostOfTwoWins", 1, 319, 90, {2, std::nullopt, 300.0},
         {"1239.38", "1240.00", "371812.53", "372000.00"}},
    }),
    testing::PrintToStringParamName());

// The inverse gives back its target, and the whole draws are the first that reach it.
TEST(PlannerInverse, RoundTripsAndWholeDrawsAreTheFirstThatReach) {
  for (int k : {2, 3, 7, 50, 1000}) {
    for (double d : {2.0, 10.0, 319.0, 1e6}) {
      for (double percent : {0.5, 25.0, 50.0, 90.0, 99.9}) {
        SCOPED_TRACE(testing::Message() << "1/" << d << " k=" << k << " " << percent);
        const DrawPlan plan = Wins(k);
        // Dereferenced without a check because each target is below 100 % and the chance is above
        // zero, so an answer exists.
        const double draws = *PlanDraws(1, d, percent, plan);
        EXPECT_NEAR(PlanPercent(1, d, draws, plan), percent, 1e-9 * percent);
        const double whole = PlanWholeDraws(1, d, percent, draws, plan);
        EXPECT_GE(PlanPercent(1, d, whole, plan), percent);
        // Proves that no smaller whole number would do. For k = 2, d = 2 and 0.5 %, two draws
        // already give 25 % and one draw gives 0 %, so the answer is 2.
        EXPECT_LT(PlanPercent(1, d, whole - 1, plan), percent);
      }
    }
  }
}

// PlanExpectation is about the first win, which pity bounds: with no chance at all it is infinite
// without pity and 300 with it. Costs again use the unrounded draws, hence 1946.28 and not
// 1946.30.
TEST(PlannerExpectation, FirstWinWithAndWithoutPity) {
  EXPECT_EQ(PlanExpectation(1, 319, Wins(1)), (PlanExpectationTexts{"319.00", ""}));
  // (1 - (318/319)^300) * 319
  EXPECT_EQ(PlanExpectation(1, 319, {1, 300.0, 10.0}), (PlanExpectationTexts{"194.63", "1946.28"}));
  EXPECT_EQ(PlanExpectation(0, 319, Wins(1)), (PlanExpectationTexts{"inf", ""}));
  EXPECT_EQ(PlanExpectation(0, 319, {1, 300.0, std::nullopt}), (PlanExpectationTexts{"300.00", ""}));
  // K wins of the binomial: K d / n.
  EXPECT_EQ(PlanWinsExpectation(1, 319, {3, std::nullopt, 2.0}),
            (PlanExpectationTexts{"957.00", "1914.00"}));
}

TEST(PlannerCurve, RisesFromZeroToTheEndWithTheMilestones) {
  // Without pity the chance never quite reaches 100 %, so the curve ends at the draws for 99.9 %.
  const PlanCurve curve = BuildPlanCurve(1, 319, Wins(2), 101);
  ASSERT_EQ(curve.points.size(), 101u);
  EXPECT_EQ(curve.points.front(), (CurvePoint{0, 0}));
  EXPECT_EQ(curve.points.back().draws, curve.endDraws);
  EXPECT_EQ(FormatResult(curve.points.back().percent), "99.90");
  for (std::size_t i = 1; i < curve.points.size(); ++i)
    EXPECT_LE(curve.points[i - 1].percent, curve.points[i].percent);
  // All nine targets, then the multiples of the denominator up to 5d (2,966 draws at 99.9 %).
  ASSERT_EQ(curve.milestones.size(), 9u + 5u);
  EXPECT_EQ(curve.milestones[2].percentText, "50");
  EXPECT_EQ(curve.milestones[2].drawsText, PlanTarget(1, 319, 50, Wins(2)).draws);
  EXPECT_EQ(curve.milestones[10].kind, CurveMilestone::Kind::kDraws);
  EXPECT_EQ(curve.milestones[10].percentText, PlanChance(1, 319, 319, Wins(2)).percent);
}

TEST(PlannerCurve, StepsToAHundredAtTheGuaranteedDraw) {
  const PlanCurve curve = BuildPlanCurve(1, 319, {1, 300.0, std::nullopt}, 11);
  EXPECT_EQ(curve.endDraws, 300.0);
  // One point more than the 11 asked for: two points share draw 300, so the line rises vertically
  // from the chance without the guarantee, about 61.01 %, to 100 %.
  ASSERT_EQ(curve.points.size(), 12u);
  EXPECT_EQ(curve.points[10], (CurvePoint{300.0, WinPercent(1, 319, 300)}));
  EXPECT_EQ(curve.points[11], (CurvePoint{300.0, 100.0}));
}

// At a chance of 1 the k-th draw settles the plan, so the curve ends there at exactly 100 % and
// not at the 99.9 % mark.
TEST(PlannerCurve, ASureChanceReachesAHundredAtTheKthDraw) {
  for (int k : {1, 3}) {
    const PlanCurve curve = BuildPlanCurve(1, 1, Wins(k), 11);
    EXPECT_EQ(curve.endDraws, static_cast<double>(k));
    ASSERT_FALSE(curve.points.empty());
    EXPECT_EQ(curve.points.back().percent, 100.0);
  }
}

// Three separate reasons for an empty curve: a zero chance that reaches no target, a zero
// denominator, and a request for a single point, which cannot span a line.
TEST(PlannerCurve, EmptyWithoutAnEnd) {
  for (const PlanCurve& curve : {BuildPlanCurve(0, 319, Wins(1), 50),
                                 BuildPlanCurve(1, 0, Wins(2), 50),
                                 BuildPlanCurve(1, 319, Wins(1), 1)}) {
    EXPECT_TRUE(curve.points.empty());
    EXPECT_TRUE(curve.milestones.empty());
  }
}

}  // namespace
