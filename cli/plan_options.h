#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/planner.h"

// The texts of --wins, --pity and --cost, or of a --batch line's fifth to seventh fields, in
// UTF-8; an empty text is an option not given.
struct PlanOptionTexts {
  std::string_view wins;
  std::string_view pity;
  std::string_view cost;
};

// The plan those texts ask for. `problem` names the first text that is not what it must be,
// through `names` (how the caller calls each of the three), and is empty when all are read:
//   - wins: a whole number from 1 to kMaxPlanWins;
//   - pity: a whole number of draws from 1 to 2^53;
//   - cost: one number as a field reads it ("300", "1.5", "1e3"), finite and not negative;
//   - pity and wins above 1 together are refused: a guaranteed draw counts towards the first
//     win only.
// Blanks and tabs around a value are allowed. Never throws.
struct PlanReading {
  DrawPlan plan;
  std::string problem;
};
PlanReading ReadPlan(const PlanOptionTexts& texts, const std::array<std::string_view, 3>& names);

// Whether `plan` asks more than the calculator does: more than one win, a pity or a cost.
bool AsksMoreThanTheCalculator(const DrawPlan& plan) noexcept;

// The lines that follow one request's answer when the plan has a pity or a cost, in UTF-8,
// each a name, a tab and a text: for an answer of draws "whole-draws" (the fewest whole draws
// that reach the target), then with a cost "cost" (of the draws given or answered) and for an
// answer of draws "whole-cost"; then "first-win-draws" (the expected draws to the first win)
// and with a cost "first-win-cost". Lines whose text is empty (an unreachable target) are left
// out. Nothing for any other plan. `n` and `d` are the chance's numbers.
std::string ExtraAnswerLines(const PlanUpdate& update, const DrawPlan& plan, double n, double d);

// Appends the columns that follow a --batch answer when the plan has a cost: a tab and the
// cost for an answer of the chance; for an answer of draws, the whole draws, the cost and the
// cost of the whole draws, each after a tab (empty for an unreachable target).
void AppendBatchColumns(std::string& out, const PlanUpdate& update, const DrawPlan& plan);
