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
  // A target in percent whose draws and cost are shown; empty: none.
  std::string_view target = {};
  // The draw from which the chance rises, and the percentage points it rises a draw; both or
  // neither.
  std::string_view softPity = {};
  std::string_view softStep = {};
  // The draws made since the last top win; empty: none.
  std::string_view current = {};
  // The share in percent of top wins that are featured; empty: none.
  std::string_view featured = {};
  // The next top win is featured (with a featured share only).
  bool guaranteed = false;
};

// Why the planner's fields give no figures, or why a figure is no number: the field that
// cannot be read, and what it takes. kNone when every field is read and every figure is one.
enum class PlannerProblem {
  kNone,
  kWins,            // not a whole number from 1 to kMaxPlanWins
  kChance,          // not a chance from 0 to 1, where the plan needs one
  kDraws,           // not wholly one number
  kTarget,          // not wholly one number
  kPity,            // not a whole number of draws from 1 to 2^53
  kSoftPity,        // not a whole number of draws from 1 to 2^53
  kSoftStep,        // not percentage points from 0 to 100
  kSoftPair,        // one of soft pity and its step without the other
  kCurrent,         // not a whole number of draws from 0 to 2^53
  kCurrentPastPity, // at or past the hard pity
  kFeatured,        // not a share from 0 to 100
  kGuaranteeAlone,  // the guarantee without a featured share
  kCost,            // not a price of 0 or more
  kTooLong,         // a plan too long to work out exactly
  kNotANumber,      // read, yet a figure is no number (the calculator's own formula for a
                    // chance outside 0 to 1)
};

// One row of the table of targets: the target percentage (a milestone of the command line's
// table), the draws that reach it, the whole draws one pays for, and their cost (empty
// without a cost or when the target is out of reach).
struct PlannerTargetRow {
  std::string percent;
  std::string draws;
  std::string wholeDraws;
  std::string wholeCost;
  // The cost of the draws (not of the whole draws), as varnodel-calc's "cost".
  std::string cost = {};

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
  // The expected draws to the plan's wins (the first win for one win, the K-th otherwise, as
  // varnodel-calc's expected-draws), and their expected cost.
  std::string expectedDraws;
  std::string expectedCost;
  // The draws that reach the entered target, and their cost (empty without a target).
  std::string targetDraws = {};
  std::string targetCost = {};
  // The wins the expectation counts (the plan's K), and whether they are featured wins.
  int expectedWins = 1;
  bool featuredWins = false;
  // What stopped the figures, or made one no number; kNone when all is well.
  PlannerProblem problem = PlannerProblem::kNone;
  std::array<PlannerTargetRow, kPlanMilestonePercents.size()> targets;
  std::array<PlannerMultipleColumn, kPlanDenominatorMultiples.size()> multiples;
  PlanCurve curve;
  // The given draws and their chance, as the curve marks them; none without draws.
  std::optional<CurvePoint> request;
};

// The points the planner's curve is drawn through.
inline constexpr int kPlannerCurvePoints = 161;

// The planner's texts for `input`. Without a numerator or a denominator (an empty text, as
// the calculator reads it) only `chance` is filled. The chance and the draws are read as the
// calculator reads its fields; the plan's fields must each be wholly one number of their kind
// (blanks around it allowed), as varnodel-calc's options: the first that is not is `problem`,
// and then only `chance` is filled. A figure that is no number ("nan", "inf") is always
// explained by `problem`. Every number is the core's text (FormatResult), the same as
// varnodel-calc's for the same request.
PlannerReport MakePlannerReport(const PlannerInput& input);
