#include "calc/win_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/format_result.h"
#include "calc/planner.h"
#include "whole_plan_table.h"

namespace {

// The games' usual rules: base 0.6 % (3/500), soft pity from draw 74 adding 6 points a draw,
// hard pity 90.
DrawPlan Game(int wins = 1) {
  DrawPlan plan{wins, 90.0, std::nullopt};
  plan.softPity = 74;
  plan.softStep = 6;
  return plan;
}

DrawPlan Featured(DrawPlan plan) {
  plan.featured = 50;
  return plan;
}

// Against the values walked out draw by draw at 50 digits: every value within its bound, and
// every text the correctly rounded one wherever the bound decides it.
TEST(WholeDrawPlan, MatchesTheTableWithinTheBound) {
  int decided = 0;
  int rows = 0;
  for (const WholePlanRow& row : kWholePlanTable) {
    SCOPED_TRACE(testing::Message() << row.n << "/" << row.d << " k=" << row.wins << " kind "
                                    << row.kind << " given " << row.given);
    DrawPlan plan{row.wins, row.pity, std::nullopt};
    plan.softPity = row.softPity;
    plan.softStep = row.softStep;
    // A count carried in, 0 included, makes every row a plan of whole draws.
    plan.current = row.current;
    plan.featured = row.featured;
    plan.guaranteed = row.guaranteed;
    double value = 0;
    std::string text;
    if (row.kind == 0) {
      value = PlanPercent(row.n, row.d, row.given, plan);
      text = PlanChance(row.n, row.d, row.given, plan).percent;
    } else if (row.kind == 1) {
      const std::optional<double> draws = PlanDraws(row.n, row.d, row.given, plan);
      ASSERT_TRUE(draws.has_value());
      value = *draws;
      text = PlanTarget(row.n, row.d, row.given, plan).draws;
    } else {
      value = ExpectedDrawsToWins(row.n, row.d, plan);
      text = FormatResult(value);
    }
    ++rows;
    if (row.kind == 1) {
      if (row.decidable) {
        EXPECT_EQ(value, row.exact);
      }
    } else {
      EXPECT_LE(std::fabs(value - row.exact), row.bound) << "value " << value;
    }
    if (row.decidable) {
      EXPECT_EQ(text, row.text);
      ++decided;
    }
  }
  EXPECT_EQ(rows, 571);
  EXPECT_EQ(decided, 538);
}

// Figures worked out independently at 40 digits.
TEST(WholeDrawPlan, TheGamesFacts) {
  EXPECT_EQ(FormatResult(ExpectedDrawsToWins(3, 500, Game())), "62.30");
  EXPECT_EQ(FormatResult(ExpectedDrawsToWins(3, 500, Featured(Game()))), "93.45");
  EXPECT_EQ(FormatResult(PlanPercent(3, 500, 90, Featured(Game()))), "59.39");
  EXPECT_EQ(FormatResult(PlanPercent(3, 500, 180, Featured(Game()))), "100.00");
  EXPECT_EQ(PlanDraws(3, 500, 100, Featured(Game())), 180.0);
  EXPECT_EQ(PlanDraws(3, 500, 100, Game()), 90.0);
}

// Forward and inverse agree: the fewest whole draws reach the target and one fewer does not;
// the chance never falls and counts whole draws.
TEST(WholeDrawPlan, InverseIsTheFewestWholeDraws) {
  std::vector<DrawPlan> plans = {Game(), Featured(Game()), Game(3), Featured(Game(4))};
  DrawPlan carried = Game(2);
  carried.current = 60;
  plans.push_back(carried);
  DrawPlan guaranteed = Featured(Game(2));
  guaranteed.guaranteed = true;
  plans.push_back(guaranteed);
  DrawPlan hard{3, 300.0, std::nullopt};
  plans.push_back(hard);
  DrawPlan geometric = Featured(DrawPlan{});
  geometric.wins = 2;
  plans.push_back(geometric);
  for (std::size_t i = 0; i < plans.size(); ++i) {
    for (double percent : {0.01, 10.0, 50.0, 63.21, 90.0, 99.0, 99.9}) {
      SCOPED_TRACE(testing::Message() << "plan " << i << " at " << percent);
      const std::optional<double> draws = PlanDraws(3, 500, percent, plans[i]);
      ASSERT_TRUE(draws);
      EXPECT_EQ(*draws, std::floor(*draws));
      EXPECT_GE(PlanPercent(3, 500, *draws, plans[i]), percent);
      EXPECT_LT(PlanPercent(3, 500, *draws - 1, plans[i]), percent);
      EXPECT_EQ(PlanPercent(3, 500, *draws + 0.75, plans[i]), PlanPercent(3, 500, *draws, plans[i]));
      EXPECT_EQ(PlanWholeDraws(3, 500, percent, *draws, plans[i]), *draws);
    }
  }
}

TEST(WholeDrawPlan, EdgesOfTheModel) {
  // A count carried in shortens the first cycle only.
  DrawPlan carried = Game();
  carried.current = 89;
  EXPECT_EQ(PlanPercent(3, 500, 1, carried), 100.0);
  EXPECT_EQ(FormatResult(ExpectedDrawsToWins(3, 500, carried)), "1.00");
  // Guaranteed: the next top win is featured, so one featured win is one top win.
  DrawPlan guaranteed = Featured(Game());
  guaranteed.guaranteed = true;
  EXPECT_EQ(FormatResult(ExpectedDrawsToWins(3, 500, guaranteed)), "62.30");
  // A share of 100 is every top win; of 0, every second.
  DrawPlan all = Game(2);
  all.featured = 100;
  EXPECT_EQ(ExpectedDrawsToWins(3, 500, all), ExpectedDrawsToWins(3, 500, Game(2)));
  DrawPlan none = Game();
  none.featured = 0;
  EXPECT_EQ(PlanDraws(3, 500, 100, none), 180.0);
  // No chance of its own: only the pities win; a sure chance wins at every draw.
  EXPECT_EQ(PlanDraws(0, 1, 0.01, DrawPlan{2, 90.0, std::nullopt}), 180.0);
  EXPECT_EQ(PlanDraws(0, 1, 0.01, Game(2)), 148.0);
  EXPECT_EQ(PlanDraws(1, 1, 99, Game(5)), 5.0);
  // Without pity the chance never reaches 100, and with no chance nothing is reached.
  DrawPlan geometric = Featured(DrawPlan{});
  EXPECT_EQ(PlanDraws(3, 500, 100, geometric), std::nullopt);
  EXPECT_EQ(PlanDraws(0, 500, 50, geometric), std::nullopt);
  EXPECT_EQ(FormatResult(ExpectedDrawsToWins(1, 319, geometric)), "478.50");
  // So rare a chance that the answer lies past 2^53 draws, where the doubles are further apart
  // than one draw: the search ends, at a count whose chance reaches the target.
  DrawPlan rare = geometric;
  rare.wins = 17;
  rare.featured = 0;
  rare.guaranteed = true;
  const std::optional<double> far = PlanDraws(1, 4.87e24, 1e-300, rare);
  ASSERT_TRUE(far);
  EXPECT_GT(*far, 0x1p53);
  EXPECT_GE(PlanPercent(1, 4.87e24, *far, rare), 1e-300);
  // A target of 0 or less needs no draws; a chance outside 0 to 1 answers NaN.
  EXPECT_EQ(PlanDraws(3, 500, -5, Game()), 0.0);
  EXPECT_TRUE(std::isnan(PlanPercent(3, 2, 10, Game())));
  EXPECT_TRUE(std::isnan(PlanPercent(1, 0, 10, Game())));
  EXPECT_TRUE(std::isnan(PlanPercent(-1, 5, 10, Game())));
}

TEST(WholeDrawPlan, RefusesWhatItCannotWorkOutExactly) {
  EXPECT_TRUE(PlanIsComputable(3, 500, Game(10)));
  EXPECT_TRUE(PlanIsComputable(1, 1000, Featured(DrawPlan{10, 1000.0, std::nullopt})));
  EXPECT_FALSE(PlanIsComputable(1, 319, DrawPlan{2, 0x1p53, std::nullopt}));
  EXPECT_FALSE(PlanIsComputable(3, 500, Game(kMaxWholePlanWins + 1)));
  EXPECT_TRUE(std::isnan(PlanPercent(1, 319, 10, DrawPlan{2, 0x1p53, std::nullopt})));
}

TEST(TopWinCountWeights, BinomialInTheSharesLost) {
  EXPECT_EQ(TopWinCountWeights(3, std::nullopt, false), std::vector<double>{1.0});
  EXPECT_EQ(TopWinCountWeights(2, 0.5, false), (std::vector<double>{0.25, 0.5, 0.25}));
  EXPECT_EQ(TopWinCountWeights(2, 0.5, true), (std::vector<double>{0.5, 0.5}));
  EXPECT_EQ(TopWinCountWeights(1, 0.5, true), std::vector<double>{1.0});
}

}  // namespace
