#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The language of the table's headings. Numbers never follow it.
enum class HeadingLanguage { kEnglish, kJapanese };

// The heading language for the values of LC_ALL, LC_MESSAGES and LANG (null when unset): the
// first of them that is set and not empty decides; one starting with "ja" gives Japanese,
// anything else, or none of them set, English.
HeadingLanguage HeadingLanguageFromLocale(const char* lcAll, const char* lcMessages,
                                          const char* lang) noexcept;

// The target percentages of the table of draws needed, as field texts.
inline constexpr std::array<std::string_view, 9> kMilestonePercents = {
    "10", "25", "50", "63.21", "75", "90", "95", "99", "99.9"};
// The numbers of draws of the table of winning percentages, as multiples of the denominator.
inline constexpr std::array<double, 5> kDenominatorMultiples = {0.5, 1.0, 2.0, 3.0, 5.0};

// One row: one request to the calculator. Both texts are CP932 field texts.
struct TableRow {
  std::string given;   // the field filled in: the percentage, or the number of draws
  std::string answer;  // the text the calculator writes; empty when it writes nothing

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
// it is not empty. Every answer is ResolveEnter's text for that row's request, the other
// field left empty.
MilestoneTable BuildMilestoneTable(std::string_view numerator, std::string_view denominator,
                                   std::string_view extraDraws, std::string_view extraPercent);

// The table as text for a person, in UTF-8: a line naming the chance, then the two tables
// with headings in `language`, columns right-aligned by their width on a terminal (a
// full-width character takes two columns). Control characters of the field texts are shown
// escaped (EscapeControls).
std::string TableAsText(const MilestoneTable& table, std::string_view numerator,
                        std::string_view denominator, HeadingLanguage language);

// The table as tab-separated lines in UTF-8: a header line in `language`, then one line per
// row, draws needed first: the draws, the percentage and the field the calculator wrote
// ("draws" or "percent"). Control characters of the field texts are shown escaped, so a row
// always has three columns.
std::string TableAsTsv(const MilestoneTable& table, HeadingLanguage language);
