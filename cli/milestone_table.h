#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/planner.h"

// The language of the table's headings. Numbers never follow it.
enum class HeadingLanguage { kEnglish, kJapanese };

// The heading language for the values of LC_ALL, LC_MESSAGES and LANG (null when unset): the
// first of them that is set and not empty decides; one starting with "ja" gives Japanese,
// anything else, or none of them set, English.
HeadingLanguage HeadingLanguageFromLocale(const char* lcAll, const char* lcMessages,
                                          const char* lang) noexcept;

// The target percentages of the table of draws needed, as field texts.
inline constexpr const auto& kMilestonePercents = kPlanMilestonePercents;
// The numbers of draws of the table of winning percentages, as multiples of the denominator.
inline constexpr const auto& kDenominatorMultiples = kPlanDenominatorMultiples;

// One row: one request to the calculator. Both texts are CP932 field texts.
struct TableRow {
  std::string given;   // the field filled in: the percentage, or the number of draws
  std::string answer;  // the text the calculator writes; empty when it writes nothing
  // With a plan's cost or pity (ResolvePlan): the whole draws of a target, and with a cost
  // the cost of the draws and of the whole draws; empty otherwise.
  std::string wholeDraws;
  std::string cost;
  std::string wholeCost;

  friend bool operator==(const TableRow&, const TableRow&) = default;
};

struct MilestoneTable {
  std::vector<TableRow> drawsNeeded;  // given the percentage, the draws field's answer
  std::vector<TableRow> chanceAfter;  // given the draws, the percentage field's answer
};

// A draws field text that reads back as exactly `value`: the shortest such decimal text
// ("159.5", "1e+300"); an infinity gives "1e999" or "-1e999". `value` is never a NaN here.
std::string DrawsText(double value);

// The table for the chance numerator/denominator (CP932 field texts): the draws needed for
// each of kMilestonePercents, then `extraPercent` when it is not empty, and the percentage
// after each multiple of the denominator's number (through DrawsText), then `extraDraws` when
// it is not empty. Every answer is ResolvePlan's text for that row's request with `plan`, the
// other field left empty: for the calculator's own plan (one win, no pity, no cost),
// ResolveEnter's.
MilestoneTable BuildMilestoneTable(std::string_view numerator, std::string_view denominator,
                                   std::string_view extraDraws, std::string_view extraPercent,
                                   const DrawPlan& plan = {});

// The table as text for a person, in UTF-8: a line naming the chance, then the two tables
// with headings in `language`, columns right-aligned by their width on a terminal (a
// full-width character takes two columns). Control characters of the field texts are shown
// escaped (EscapeControls).
// With `plan` asking more than the calculator, lines naming the wins, the guaranteed draw,
// the cost and the expected draws (and cost) to the first win follow the chance, and with a
// cost the tables gain the columns of the whole draws, the cost and the cost of the whole
// draws (the draws needed) and of the cost (the percentage after draws).
std::string TableAsText(const MilestoneTable& table, std::string_view numerator,
                        std::string_view denominator, HeadingLanguage language,
                        const DrawPlan& plan = {});

// The table as tab-separated lines in UTF-8: a header line in `language`, then one line per
// row, draws needed first: the draws, the percentage and the field the calculator wrote
// ("draws" or "percent"). Control characters of the field texts are shown escaped, so a row
// always has three columns.
// With a cost in `plan`, three columns follow: the whole draws, the cost and the cost of the
// whole draws (the last two of a row given the draws are its cost and an empty text).
std::string TableAsTsv(const MilestoneTable& table, HeadingLanguage language,
                       const DrawPlan& plan = {});
