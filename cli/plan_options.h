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
//   - pity: a whole number of draws from 1 to 2^53 (a larger one is refused, not rounded);
//   - cost: one number as a field reads it ("300", "1.5", "1e3"), finite and not negative.
// Blanks and tabs around a value are allowed. Never throws.
struct PlanReading {
  DrawPlan plan;
  std::string problem;
};
PlanReading ReadPlan(const PlanOptionTexts& texts, const std::array<std::string_view, 3>& names);

// The texts of the games' options --soft-pity, --soft-step, --current and --featured (UTF-8,
// empty: not given) and whether --guaranteed was given.
struct GameRuleTexts {
  std::string_view softPity;
  std::string_view softStep;
  std::string_view current;
  std::string_view featured;
  bool guaranteed = false;
};

// Reads the games' options into `plan` (whose wins and pity are read already). Returns the
// first refusal, naming the option and what it takes, or an empty text:
//   - --soft-pity: a whole number of draws from 1 to 2^53, with --soft-step;
//   - --soft-step: percentage points from 0 to 100 as a field reads them, with --soft-pity;
//   - --current: a whole number of draws from 0 to 2^53, below --pity;
//   - --featured: a share in percent from 0 to 100; --guaranteed needs it.
// Blanks and tabs around a value are allowed. Never throws.
std::string ReadGameRules(const GameRuleTexts& texts, DrawPlan& plan);

// Whether `plan` has any of the games' rules (soft pity, current count, featured share,
// guarantee).
bool HasGameRules(const DrawPlan& plan) noexcept;

// The refusal of `plan` for the chance numerator/denominator (UTF-8 texts, read as n and d),
// or an empty text: every plan but one win without pity or games' rules needs a chance from
// 0 to 1, and a plan that counts whole draws must be one PlanIsComputable can work out.
std::string RefusalForChance(const DrawPlan& plan, double n, double d,
                             std::string_view numerator, std::string_view denominator);

// Whether `plan` asks more than the calculator does: more than one win, a pity, a cost or a
// game's rule.
bool AsksMoreThanTheCalculator(const DrawPlan& plan) noexcept;

// The lines that follow one request's answer when the plan has a pity or a cost, in UTF-8,
// each a name, a tab and a text: for an answer of draws "whole-draws" (the fewest whole draws
// that reach the target), then with a cost "cost" (of the draws given or answered) and for an
// answer of draws "whole-cost"; then "first-win-draws" (the expected draws to the first win)
// and with a cost "first-win-cost". Lines whose text is empty (an unreachable target) are left
// out; then, for more than one win or with a game's rule, "expected-draws" (the expected
// draws to the K-th win, ExpectedDrawsToWins) and with a cost "expected-cost". The same lines for a plan with a game's rule. Nothing for any
// other plan. `n` and `d` are the chance's numbers.
std::string ExtraAnswerLines(const PlanUpdate& update, const DrawPlan& plan, double n, double d);

// Appends the columns that follow a --batch answer when the plan has a cost: a tab and the
// cost for an answer of the chance; for an answer of draws, the whole draws, the cost and the
// cost of the whole draws, each after a tab (empty for an unreachable target).
void AppendBatchColumns(std::string& out, const PlanUpdate& update, const DrawPlan& plan);
