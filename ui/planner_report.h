#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/planner.h"

// What the planner shows for the calculator's chance and its own fields: pure, no windowing.

// The texts the planner starts from, CP932 bytes as read from the fields (at most 98 bytes
// each). Numerator and denominator are the calculator's; the others the planner's own.
struct PlannerInput {
  std::string_view numerator;
  std::string_view denominator;
  // At least this many wins; empty: 1.
  std::string_view wins;
  // The draws whose chance is shown; empty: none.
  std::string_view draws;
  // The guaranteed draw (天井); empty: none.
  std::string_view pity;
  // The price of one draw; empty: no costs.
  std::string_view cost;
};

// One row of the table of targets: the target percentage (a milestone of the command line's
// table), the draws that reach it, the whole draws one pays for, and their cost (empty
// without a cost or when the target is out of reach).
struct PlannerTargetRow {
  std::string percent;
  std::string draws;
  std::string wholeDraws;
  std::string wholeCost;

  friend bool operator==(const PlannerTargetRow&, const PlannerTargetRow&) = default;
};

// One column of the table of the denominator's multiples: the draws and the chance there.
struct PlannerMultipleColumn {
  std::string draws;
  std::string percent;

  friend bool operator==(const PlannerMultipleColumn&, const PlannerMultipleColumn&) = default;
};

// Every text of the planner (CP932) and its curve. A text that does not apply is empty.
struct PlannerReport {
  // The chance as the calculator holds it, "n／d".
  std::string chance;
  // The chance of at least k wins in the given draws, and the cost of those draws.
  std::string percent;
  std::string drawsCost;
  // The expected draws to the first win (with the guaranteed draw), and their expected cost.
  std::string expectedDraws;
  std::string expectedCost;
  std::array<PlannerTargetRow, kPlanMilestonePercents.size()> targets;
  std::array<PlannerMultipleColumn, kPlanDenominatorMultiples.size()> multiples;
  PlanCurve curve;
  // The given draws and their chance, as the curve marks them; none without draws.
  std::optional<CurvePoint> request;
};

// The points the planner's curve is drawn through.
inline constexpr int kPlannerCurvePoints = 161;

// The planner's texts for `input`. Without a numerator or a denominator (an empty text, as
// the calculator reads it) only `chance` is filled. Nothing is rejected: the numbers are read
// as the calculator reads its fields, and what they give flows through the arithmetic; a wins
// text that is not a whole number from 1 to kMaxPlanWins gives "nan" wherever k counts. Every
// number is the core's text (FormatResult), the same as varnodel-calc's for the same request.
PlannerReport MakePlannerReport(const PlannerInput& input);
