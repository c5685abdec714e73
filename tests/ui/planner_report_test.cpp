/*
 * Feeds six field texts to MakePlannerReport and compares the texts, curve and request it returns
 * with literals and with direct calls to the calculation functions. No window is involved. The
 * input is written in the order numerator, denominator, wins, draws, pity, cost, and a plan as
 * wins, pity, cost; a mix-up of these shows as a wrong text. The cases run from a missing chance
 * through blank optional fields to wins texts that are rejected.
 */
#include "ui/planner_report.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/fields.h"
#include "calc/planner.h"
#include "calc/resolve.h"

// The planner's texts for the fields it reads: the core's texts, request by request.

namespace {

TEST(PlannerReportTest, WithoutTheChanceOnlyTheChanceLineIsFilled) {
  // The bytes 81 5e are the full-width slash in CP932. The literal is split after them because a
  // hexadecimal escape takes in every hexadecimal digit that follows, so 319 would otherwise
  // become part of it.
  const struct {
    const char* name;
    PlannerInput input;
    std::string chance;
  } cases[] = {
      {"no numerator", {"", "319", "2", "1000", "", ""}, "\x81\x5e" "319"},
      {"no denominator", {"1", "", "", "", "", ""}, "1\x81\x5e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlannerReport report = MakePlannerReport(c.input);
    EXPECT_EQ(report.chance, c.chance);
    EXPECT_EQ(report.percent, "");
    EXPECT_EQ(report.expectedDraws, "");
    EXPECT_EQ(report.targets[0], PlannerTargetRow{});
    EXPECT_TRUE(report.curve.points.empty());
    EXPECT_FALSE(report.request.has_value());
  }
}

// With k = 1 and nothing else the planner says what the calculator says: the percentage of
// the draws and the draws of each target.
TEST(PlannerReportTest, OneWinAnswersAsTheCalculator) {
  const PlannerReport report = MakePlannerReport({"1", "319", "", "319", "", ""});
  EXPECT_EQ(report.chance, "1\x81\x5e" "319");
  EXPECT_EQ(report.percent, ResolveEnter({"1", "319", "319", ""})->text);
  // Blank wins count as one, so each target's draws must equal what ResolveEnter gives when the
  // repetitions are blank and the target is the percentage.
  for (std::size_t i = 0; i < kPlanMilestonePercents.size(); ++i) {
    const std::string_view target = kPlanMilestonePercents[i];
    SCOPED_TRACE(std::string(target));
    EXPECT_EQ(report.targets[i].percent, target);
    EXPECT_EQ(report.targets[i].draws, ResolveEnter({"1", "319", "", target})->text);
  }
  EXPECT_EQ(report.targets[2].draws, "220.77");
  EXPECT_EQ(report.targets[3].draws, "318.48");
  EXPECT_EQ(report.multiples[1].draws, "319.00");
  EXPECT_EQ(report.multiples[1].percent, "63.27");
  // The mean number of draws to one win is d / n, here 319 / 1.
  EXPECT_EQ(report.expectedDraws, "319.00");
  EXPECT_EQ(report.drawsCost, "") << "no cost without a price";
  EXPECT_EQ(report.targets[0].wholeCost, "");
  EXPECT_FALSE(report.curve.points.empty());
}

// Every text is the core's for the same request, as varnodel-calc prints it.
TEST(PlannerReportTest, TextsAreTheCoresForTheSameRequest) {
  const struct {
    const char* name;
    PlannerInput input;
    // These are the numbers the input texts stand for and have to be kept in step with them by
    // hand. In the second case the blank wins become 1, and 300 and 160 become pity and cost.
    double n, d, r;
    DrawPlan plan;
  } cases[] = {
      {"two wins in 1000", {"1", "319", "2", "1000", "", ""}, 1, 319, 1000, {2, {}, {}}},
      {"pity and cost", {"1", "200", "", "150", "300", "160"}, 1, 200, 150, {1, 300.0, 160.0}},
      {"ten wins, a cost", {"3", "1000", "10", "2500", "", "5"}, 3, 1000, 2500, {10, {}, 5.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlannerReport report = MakePlannerReport(c.input);
    const PlanChanceTexts chance = PlanChance(c.n, c.d, c.r, c.plan);
    EXPECT_EQ(report.percent, chance.percent);
    EXPECT_EQ(report.drawsCost, chance.cost);
    const PlanExpectationTexts expectation = PlanExpectation(c.n, c.d, c.plan);
    EXPECT_EQ(report.expectedDraws, expectation.draws);
    EXPECT_EQ(report.expectedCost, expectation.cost);
    const PlanTargetTexts ninety = PlanTarget(c.n, c.d, 90, c.plan);
    // Confirms that row 5 is the 90 percent target before its texts are compared with those of
    // PlanTarget.
    EXPECT_EQ(report.targets[5].percent, "90");
    EXPECT_EQ(report.targets[5].draws, ninety.draws);
    EXPECT_EQ(report.targets[5].wholeDraws, ninety.wholeDraws);
    EXPECT_EQ(report.targets[5].wholeCost, ninety.wholeCost);
    // The index is not the multiple: entry 4 stands for five denominators, 5 * 319 = 1595 draws in
    // the first case, while entry 1 stands for one.
    EXPECT_EQ(report.multiples[4].percent, PlanChance(c.n, c.d, 5 * c.d, c.plan).percent);
    EXPECT_EQ(report.curve.endDraws, BuildPlanCurve(c.n, c.d, c.plan, kPlannerCurvePoints).endDraws);
    ASSERT_TRUE(report.request.has_value());
    EXPECT_EQ(report.request->draws, c.r);
    // Exact equality of doubles holds here because both sides are expected to come from the same
    // calculation on the same numbers.
    EXPECT_EQ(report.request->percent, PlanPercent(c.n, c.d, c.r, c.plan));
  }
}

TEST(PlannerReportTest, AWinsTextThatIsNoCountGivesNan) {
  // Zero, a fraction, a word and a number that is too large. The chance itself is known, so the
  // answers read nan instead of staying blank as they do without a numerator or denominator.
  for (const char* wins : {"0", "2.5", "abc", "100001"}) {
    SCOPED_TRACE(wins);
    const PlannerReport report = MakePlannerReport({"1", "319", wins, "1000", "", ""});
    EXPECT_EQ(report.percent, "nan");
    EXPECT_EQ(report.targets[2].draws, "nan");
    EXPECT_TRUE(report.curve.points.empty());
  }
  // The counterpart to the loop: a large whole number of wins is accepted and reaches PlanChance
  // unchanged.
  EXPECT_EQ(MakePlannerReport({"1", "319", "1000", "400000", "", ""}).percent,
            PlanChance(1, 319, 400000, {1000, {}, {}}).percent)
      << "the largest counts are counts";
}

}  // namespace
