/*
 * Checks the texts that the planner shows for a set of field texts, without opening a window.
 * MakePlannerReport turns a PlannerInput into a report of percentage, expectation, targets,
 * multiples and curve, or into a named problem with the figures left blank. Most expectations call
 * the core functions with the numbers that the texts stand for, so parsing and the choice of
 * function are under test; a few literal figures anchor the arithmetic. The short initialisers
 * list numerator, denominator, wins, draws, pity and cost in that order, and later members are set
 * by name.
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
  // In the expected texts the literal is split after \x5e because a hex escape takes in every hex
  // digit that follows. Written as one literal, the 319 would become part of the escape.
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
    // A default row is blank in all its columns, so not even the target's own percentage is shown
    // without a chance.
    EXPECT_EQ(report.targets[0], PlannerTargetRow{});
    EXPECT_TRUE(report.curve.points.empty());
    // The request is an optional that stays empty while the chance is incomplete, even in the case
    // where wins and draws are filled.
    EXPECT_FALSE(report.request.has_value());
  }
}

// With k = 1 and nothing else the planner says what the calculator says: the percentage of
// the draws and the draws of each target.
TEST(PlannerReportTest, OneWinAnswersAsTheCalculator) {
  // The empty wins field stands for one win, which is what makes the calculator's answers
  // comparable.
  const PlannerReport report = MakePlannerReport({"1", "319", "", "319", "", ""});
  EXPECT_EQ(report.chance, "1\x81\x5e" "319");
  // ResolveEnter works in both directions: with draws and no percentage it gives the percentage,
  // and with a percentage and no draws, as in the loop below, it gives the draws.
  EXPECT_EQ(report.percent, ResolveEnter({"1", "319", "319", ""})->text);
  for (std::size_t i = 0; i < kPlanMilestonePercents.size(); ++i) {
    const std::string_view target = kPlanMilestonePercents[i];
    SCOPED_TRACE(std::string(target));
    EXPECT_EQ(report.targets[i].percent, target);
    EXPECT_EQ(report.targets[i].draws, ResolveEnter({"1", "319", "", target})->text);
  }
  EXPECT_EQ(report.targets[2].draws, "220.77");
  EXPECT_EQ(report.targets[3].draws, "318.48");
  // This row is for one times the denominator: 1 - (318/319)^319 = 63.27 %. The expected number of
  // draws is also 319, the inverse of the chance.
  EXPECT_EQ(report.multiples[1].draws, "319.00");
  EXPECT_EQ(report.multiples[1].percent, "63.27");
  EXPECT_EQ(report.expectedDraws, "319.00");
  EXPECT_EQ(report.drawsCost, "") << "no cost without a price";
  EXPECT_EQ(report.targets[0].wholeCost, "");
  EXPECT_FALSE(report.curve.points.empty());
}

// Every text is the core's for the same request, as varnodel-calc prints it.
TEST(PlannerReportTest, TextsAreTheCoresForTheSameRequest) {
  // Each case holds one request twice, as the texts of the fields and as the numbers for the core.
  // Both halves have to be changed together. An empty field matches an empty optional in the plan,
  // except that empty wins match 1.
  const struct {
    const char* name;
    PlannerInput input;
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
    // The expectation counts the plan's wins: the first for one win, the K-th for more.
    const PlanExpectationTexts expectation = c.plan.wins > 1
                                                 ? PlanWinsExpectation(c.n, c.d, c.plan)
                                                 : PlanExpectation(c.n, c.d, c.plan);
    EXPECT_EQ(report.expectedDraws, expectation.draws);
    EXPECT_EQ(report.expectedCost, expectation.cost);
    // Row 5 of the table is the 90 % target, so it is compared with a plan for exactly that
    // percentage.
    const PlanTargetTexts ninety = PlanTarget(c.n, c.d, 90, c.plan);
    EXPECT_EQ(report.targets[5].percent, "90");
    EXPECT_EQ(report.targets[5].draws, ninety.draws);
    EXPECT_EQ(report.targets[5].wholeDraws, ninety.wholeDraws);
    EXPECT_EQ(report.targets[5].wholeCost, ninety.wholeCost);
    // The multiples are of the denominator and not of the inverse chance: for 3/1000 the last
    // factor gives 5 * 1000 = 5000 draws.
    EXPECT_EQ(report.multiples[4].percent, PlanChance(c.n, c.d, 5 * c.d, c.plan).percent);
    EXPECT_EQ(report.curve.endDraws, BuildPlanCurve(c.n, c.d, c.plan, kPlannerCurvePoints).endDraws);
    ASSERT_TRUE(report.request.has_value());
    // The request keeps numbers where the report has texts. Exact comparison is right here, as
    // both sides come from the same computation on the same values and nothing has been rounded
    // for display.
    EXPECT_EQ(report.request->draws, c.r);
    EXPECT_EQ(report.request->percent, PlanPercent(c.n, c.d, c.r, c.plan));
  }
}

// A field that cannot be read is named, and no figure is shown in its place; the first such
// field in the dialog's order is the one named.
TEST(PlannerReportTest, AFieldThatCannotBeReadIsNamedAndNoFigureShows) {
  // Every case starts from a fresh valid input of 3/500 and 90 draws and spoils it in one respect,
  // so the problem reported can only come from that change.
  const auto with = [](auto change) {
    PlannerInput input{"3", "500", "", "90", "", ""};
    change(input);
    return input;
  };
  // Several cases sit just past a limit. 9007199254740993 is 2^53 + 1, the first whole number a
  // double cannot hold, and would be rounded to 2^53 if it were simply converted; 1e999 overflows
  // a double to infinity. Others need two fields to be wrong together: a current count of 90 is
  // refused because it equals the pity of 90, and a guarantee because no featured share is given.
  const struct {
    const char* name;
    PlannerInput input;
    PlannerProblem problem;
  } cases[] = {
      {"wins 0", with([](PlannerInput& i) { i.wins = "0"; }), PlannerProblem::kWins},
      {"wins 2.5", with([](PlannerInput& i) { i.wins = "2.5"; }), PlannerProblem::kWins},
      {"wins abc", with([](PlannerInput& i) { i.wins = "abc"; }), PlannerProblem::kWins},
      {"wins above the most", with([](PlannerInput& i) { i.wins = "100001"; }),
       PlannerProblem::kWins},
      {"draws abc", with([](PlannerInput& i) { i.draws = "abc"; }), PlannerProblem::kDraws},
      {"target 5x", with([](PlannerInput& i) { i.target = "5x"; }), PlannerProblem::kTarget},
      {"pity 2.5", with([](PlannerInput& i) { i.pity = "2.5"; }), PlannerProblem::kPity},
      {"pity above 2^53", with([](PlannerInput& i) { i.pity = "9007199254740993"; }),
       PlannerProblem::kPity},
      {"soft pity 0", with([](PlannerInput& i) { i.softPity = "0"; i.softStep = "6"; }),
       PlannerProblem::kSoftPity},
      {"soft step 101", with([](PlannerInput& i) { i.softPity = "74"; i.softStep = "101"; }),
       PlannerProblem::kSoftStep},
      {"soft pity alone", with([](PlannerInput& i) { i.softPity = "74"; }),
       PlannerProblem::kSoftPair},
      {"current -1", with([](PlannerInput& i) { i.current = "-1"; }), PlannerProblem::kCurrent},
      {"current at the pity", with([](PlannerInput& i) { i.pity = "90"; i.current = "90"; }),
       PlannerProblem::kCurrentPastPity},
      {"featured 150", with([](PlannerInput& i) { i.featured = "150"; }),
       PlannerProblem::kFeatured},
      {"guarantee alone", with([](PlannerInput& i) { i.guaranteed = true; }),
       PlannerProblem::kGuaranteeAlone},
      {"cost -1", with([](PlannerInput& i) { i.cost = "-1"; }), PlannerProblem::kCost},
      {"cost inf", with([](PlannerInput& i) { i.cost = "1e999"; }), PlannerProblem::kCost},
      {"chance above 1 with two wins",
       with([](PlannerInput& i) { i.numerator = "2"; i.denominator = "1"; i.wins = "2"; }),
       PlannerProblem::kChance},
      {"too long", with([](PlannerInput& i) { i.wins = "1000"; i.pity = "9000000"; }),
       PlannerProblem::kTooLong},
      {"the first field in order", with([](PlannerInput& i) { i.wins = "x"; i.cost = "y"; }),
       PlannerProblem::kWins},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlannerReport report = MakePlannerReport(c.input);
    EXPECT_EQ(report.problem, c.problem);
    // The chance line is built from the raw texts whether or not the rest can be used, so a 2/1
    // that is refused as a chance is still shown as typed.
    EXPECT_EQ(report.chance, std::string(c.input.numerator) + "\x81\x5e" +
                                 std::string(c.input.denominator))
        << "the chance line names what was read";
    EXPECT_EQ(report.percent, "");
    EXPECT_EQ(report.expectedDraws, "");
    EXPECT_EQ(report.targets[2], PlannerTargetRow{});
    EXPECT_TRUE(report.curve.points.empty());
  }
  // Spaces and a tab around wins, pity and cost are dropped before reading, so the plan is the
  // same as for 2, 300 and 160.
  const PlannerReport blanks = MakePlannerReport({"1", "319", " 2 ", "1000", "\t300", " 160 "});
  EXPECT_EQ(blanks.problem, PlannerProblem::kNone) << "blanks around a value are allowed";
  EXPECT_EQ(blanks.percent, PlanChance(1, 319, 1000, {2, 300.0, 160.0}).percent);
  EXPECT_EQ(MakePlannerReport({"1", "319", "1000", "400000", "", ""}).percent,
            PlanChance(1, 319, 400000, {1000, {}, {}}).percent)
      << "the largest counts are counts";
}

// The calculator's own formula answers a chance outside 0 to 1 for one win; its "nan" is
// never shown without a word.
TEST(PlannerReportTest, AFigureThatIsNoNumberIsExplained) {
  // The empty wins field makes this a plan for one win, which goes through the calculator's
  // formula and is reported by its result. The same 2/1 with two wins is refused earlier, as
  // kChance.
  const PlannerReport report = MakePlannerReport({"2", "1", "", "10", "", ""});
  EXPECT_EQ(report.problem, PlannerProblem::kNotANumber);
  EXPECT_EQ(MakePlannerReport({"1", "319", "", "1000", "", ""}).problem, PlannerProblem::kNone);
  EXPECT_EQ(MakePlannerReport({"1", "319", "", "", "", ""}).problem, PlannerProblem::kNone)
      << "empty fields are no problem";
}

// The games' rules, the target and several wins: the core's texts for the plan they make,
// and the figures computed independently for base 0.6 %, a soft pity from 74 adding 6 points,
// a hard pity of 90 and a 50/50.
TEST(PlannerReportTest, GamesRulesAndTheTargetAnswerAsVarnodelCalc) {
  // The input and the plan describe the same rules in texts and in numbers. Both are reused
  // further down, so each change to one needs its counterpart in the other.
  PlannerInput input{"3", "500", "", "90", "90", "160"};
  input.softPity = "74";
  input.softStep = "6";
  input.featured = "50";
  input.target = "90";
  DrawPlan plan{1, 90.0, 160.0};
  plan.softPity = 74.0;
  plan.softStep = 6;
  plan.featured = 50.0;
  const PlannerReport report = MakePlannerReport(input);
  EXPECT_EQ(report.problem, PlannerProblem::kNone);
  // These two figures are literals and do not come from the core, so an error shared by the report
  // and the core would still show here.
  EXPECT_EQ(report.percent, "59.39");
  EXPECT_EQ(report.expectedDraws, "93.45");
  EXPECT_TRUE(report.featuredWins);
  EXPECT_EQ(report.expectedWins, 1);
  // The plan has one win, but with a featured share the expectation is the one for counted wins,
  // PlanWinsExpectation, and not PlanExpectation as for the plain plans above.
  EXPECT_EQ(report.expectedCost, PlanWinsExpectation(3, 500, plan).cost);
  const PlanTargetTexts ninety = PlanTarget(3, 500, 90, plan);
  // The typed target of 90 equals the table's sixth row, so the separate target line and that row
  // have to give the same cost.
  EXPECT_EQ(report.targetDraws, ninety.draws);
  EXPECT_EQ(report.targetCost, ninety.cost);
  EXPECT_EQ(report.targets[5].cost, ninety.cost) << "the table's cost is the CLI's cost";

  // Clearing the featured share while asking for three wins separates the two facts the report
  // states: how many wins are expected, and whether they are featured ones. The current count of
  // 10 is valid because it is below the pity of 90.
  input.featured = "";
  input.current = "10";
  input.wins = "3";
  plan.featured.reset();
  plan.current = 10.0;
  plan.wins = 3;
  const PlannerReport three = MakePlannerReport(input);
  EXPECT_EQ(three.problem, PlannerProblem::kNone);
  EXPECT_EQ(three.expectedWins, 3);
  EXPECT_FALSE(three.featuredWins);
  EXPECT_EQ(three.expectedDraws, PlanWinsExpectation(3, 500, plan).draws);
  EXPECT_EQ(three.percent, PlanChance(3, 500, 90, plan).percent);
}

// The cost in the table is the cost of the draws, as varnodel-calc's "cost" column, and the
// whole draws' cost stays beside it.
TEST(PlannerReportTest, TheTablesCostIsTheCostOfTheDraws) {
  // The draws are left empty, as the targets table needs only the chance, the plan and the cost.
  const PlannerReport report = MakePlannerReport({"1", "319", "", "", "", "300"});
  const PlanTargetTexts half = PlanTarget(1, 319, 50, {1, {}, 300.0});
  EXPECT_EQ(report.targets[2].cost, half.cost);
  EXPECT_EQ(report.targets[2].wholeCost, half.wholeCost);
  // This keeps the comparison meaningful: 220.77 draws at 300 cost about 66230, and 221 draws cost
  // 66300. If the two texts were equal, swapped columns would go unnoticed.
  EXPECT_NE(half.cost, half.wholeCost);
}

}  // namespace
