/*
 * Turns a chance and a plan into two small tables, the draws needed for given percentages and the
 * percentage after given draws, and writes them as text for a person or as tab-separated lines.
 * BuildMilestoneTable puts each request together as field texts and has Row ask the resolver, so a
 * table holds CP932 texts, not numbers. TableAsText and TableAsTsv lay those rows out, passing
 * each text through Shown and taking their words from one Headings per language. Building and
 * printing must be given the same plan, because the printers choose the cost columns by plan.cost
 * and not by what the rows hold.
 */
#include "cli/milestone_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "calc/decimal_text.h"
#include "calc/fields.h"
#include "calc/resolve.h"
#include "calc/text_to_number.h"
#include "cli/field_text.h"
#include "cli/plan_options.h"
#include "res/plan_terms.h"

namespace {

// kEnglish and kJapanese fill this by position, and the members share one type, so the compiler
// accepts two texts in swapped places. A member added or moved here has to be added or moved at
// the same place in both.
struct Headings {
  std::string_view chance;       // before "n/d"
  std::string_view drawsNeeded;  // title of the first table
  std::string_view chanceAfter;  // title of the second table
  std::string_view percent;      // column of percentages
  std::string_view draws;        // column of numbers of draws
  // Has to end in a line feed: TableAsTsv takes the last character off before it adds tsvCost.
  std::string_view tsvHeader;
  // With a plan that asks more than the calculator.
  std::string_view wins;          // before the number of wins
  std::string_view winsAfter;     // after it
  std::string_view pity;          // before the guaranteed draw
  std::string_view cost;          // before the price of a draw
  std::string_view firstWin;      // before the expected draws to the first win
  std::string_view firstWinCost;  // before the expected cost to the first win
  std::string_view wholeDraws;    // column of whole draws
  std::string_view costColumn;    // column of the cost
  std::string_view wholeCost;     // column of the cost of the whole draws
  // Brings its own leading tab, since it is joined straight onto the last column name.
  std::string_view tsvCost;       // after tsvHeader's columns, before its line feed
  // With a game's rule.
  std::string_view softPity;      // before the soft pity's draw
  std::string_view softStep;      // between it and the step
  std::string_view softStepAfter;  // after the step
  std::string_view current;       // before the draws since the last top win
  std::string_view featured;      // before the featured share
  std::string_view featuredAfter;  // after it
  // Stands alone on its line, with no value after it.
  std::string_view guaranteed;    // the line of the guarantee
  // Empty in a language that puts the number first: for 3 wins the Japanese line begins with
  // "3回当選までの平均回数: ".
  std::string_view toWins;        // before K
  std::string_view toWinsAfter;   // after K, before the expected draws
  std::string_view toWinsCost;    // before K
  std::string_view toWinsCostAfter;  // after K, before the expected cost
};

constexpr Headings kEnglish = {"Chance per draw: ",
                               "Draws needed to reach a winning percentage",
                               "Winning percentage after a number of draws",
                               "percent",
                               "draws",
                               "draws\tpercent\tcomputed\n",
                               "At least ",
                               " wins",
                               "A win guaranteed at draw ",
                               "Cost per draw: ",
                               "Expected draws to the first win: ",
                               "Expected cost to the first win: ",
                               "whole draws",
                               "cost",
                               "whole cost",
                               "\twhole draws\tcost\twhole cost",
                               "Soft pity from draw ",
                               ", adding ",
                               " percentage points a draw",
                               "Draws since the last top win: ",
                               "Featured share of a top win: ",
                               " %",
                               "The next top win is featured",
                               "Expected draws to ",
                               " wins: ",
                               "Expected cost to ",
                               " wins: "};

// The planner's glossary (res/plan_terms.h), and what the table puts around its terms.
namespace terms = plan_terms;
// kJoin takes its parts as references in template arguments, where a string literal is not
// allowed, so even a colon or a tab needs a named constant.
constexpr std::string_view kColon = ": ";
constexpr std::string_view kPercentColumnTail = "（％）";
constexpr std::string_view kTab = "\t";
constexpr std::string_view kTsvTail = "\t計算した欄\n";
constexpr std::string_view kTheDrawsOf = "の回数: ";
template <const std::string_view&... parts>
constexpr std::string_view kJoin = terms::Joined<parts...>::kText;

// Words the glossary has are taken from it, so a term changed there changes here too; the rest are
// written out in place.
constexpr Headings kJapanese = {kJoin<terms::kChancePerDraw, kColon>,
                                "当選確率に届く繰返し回数",
                                "繰返し回数ごとの当選確率",
                                kJoin<terms::kWinPercent, kPercentColumnTail>,
                                terms::kRepetitions,
                                kJoin<terms::kRepetitions, kTab, terms::kWinPercent, kTsvTail>,
                                kJoin<terms::kWins, kColon>,
                                "回以上",
                                kJoin<terms::kPity, kColon>,
                                kJoin<terms::kCostPerDraw, kColon>,
                                "初当選までの平均回数: ",
                                "初当選までの平均費用: ",
                                "回数（整数）",
                                terms::kCost,
                                "費用（整数回）",
                                "\t回数（整数）\t費用\t費用（整数回）",
                                kJoin<terms::kSoftPity, kColon>,
                                "回目から1回ごとに",
                                terms::kPoints,
                                kJoin<terms::kSinceLastWin, kTheDrawsOf>,
                                kJoin<terms::kFeatured, kColon>,
                                terms::kPercentSign,
                                terms::kGuaranteed,
                                "",
                                "回当選までの平均回数: ",
                                "",
                                "回当選までの平均費用: "};

// The reference is to a constant of static storage, so callers may keep it and views of its texts.
const Headings& HeadingsFor(HeadingLanguage language) {
  return language == HeadingLanguage::kJapanese ? kJapanese : kEnglish;
}

// Makes one row from one request. `given` is a string of the row's own, so moving it does not
// disturb the text that `texts` was made from. Where the resolver gives nothing, the answer stays
// empty and the row is still returned, which keeps its line in the table.
TableRow Row(std::string given, const CalcFieldTexts& texts, const DrawPlan& plan) {
  TableRow row{std::move(given), {}, {}, {}, {}};
  if (!AsksMoreThanTheCalculator(plan)) {
    if (const std::optional<FieldUpdate> update = ResolveEnter(texts)) row.answer = update->text;
    return row;
  }
  if (std::optional<PlanUpdate> update = ResolvePlan(texts, plan)) {
    row.answer = std::move(update->text);
    // A plan that has just more wins, or just a game's rule, leaves wholeDraws empty even if the
    // update holds one; the two cost texts are taken as they come.
    if (plan.pity || plan.cost) row.wholeDraws = std::move(update->wholeDraws);
    row.cost = std::move(update->cost);
    row.wholeCost = std::move(update->wholeCost);
  }
  return row;
}

// The text as shown: UTF-8 with its control characters escaped.
std::string Shown(std::string_view cp932) { return EscapeControls(FieldTextToUtf8(cp932)); }

// Terminal columns of a code point: two for the wide and full-width East Asian ranges.
std::size_t ColumnsOf(char32_t c) {
  // The full-width "％" (U+FF05) lies in FF00 to FF60 and takes two columns; half-width katakana
  // such as U+FF71 fall between the ranges and take one. Combining marks get no special treatment.
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                    (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                    (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

// Terminal columns of a well-formed UTF-8 text.
std::size_t Columns(std::string_view utf8) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte. For "回" (E5 9B 9E) the length is 3, the
    // mask 0x3F >> 2 = 0x0F and c starts as 5; the next bytes add six bits each, giving 0x15B and
    // then 0x56DE.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The second test keeps the loop from reading past the end should the last character be cut
    // short; i then steps beyond the size and ends the outer loop.
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    columns += ColumnsOf(c);
    i += length;
  }
  return columns;
}

// Pads by terminal columns, not bytes: "回" is three bytes but two columns, so a width of 4 puts
// two spaces before it. A text wider than `width` is written whole.
void AppendRight(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t columns = Columns(text);
  if (columns < width) out.append(width - columns, ' ');
  out += text;
}

// One small table: a title, a heading line and the rows, columns right-aligned.
void AppendTable(std::string& out, std::string_view title,
                 const std::vector<std::string_view>& headings,
                 const std::vector<std::vector<std::string>>& rows) {
  // The headings fix the number of columns and their least widths. Cells beyond the last heading
  // are left out, and a row with too few cells is filled up with blanks.
  std::vector<std::size_t> widths;
  for (const std::string_view heading : headings) widths.push_back(Columns(heading));
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
      widths[i] = std::max(widths[i], Columns(row[i]));
  }
  out += title;
  out += '\n';
  // Generic because the headings are string views and the rows are strings.
  const auto appendLine = [&](const auto& cells) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
      if (i > 0) out += "  ";
      AppendRight(out, i < cells.size() ? std::string_view(cells[i]) : std::string_view(),
                  widths[i]);
    }
    out += '\n';
  };
  appendLine(headings);
  for (const auto& row : rows) appendLine(row);
}

}  // namespace

HeadingLanguage HeadingLanguageFromLocale(const char* lcAll, const char* lcMessages,
                                          const char* lang) noexcept {
  for (const char* value : {lcAll, lcMessages, lang}) {
    // An empty value counts as unset and passes the decision on to the next variable.
    if (value == nullptr || *value == '\0') continue;
    // The first value that is set decides, even against a later Japanese one: LC_ALL=C with
    // LANG=ja_JP.UTF-8 gives English.
    return std::string_view(value).starts_with("ja") ? HeadingLanguage::kJapanese
                                                     : HeadingLanguage::kEnglish;
  }
  return HeadingLanguage::kEnglish;
}

std::string DrawsText(double value) {
  // 1e999 lies beyond the range of a double (about 1.8e308), so a field that reads it gets the
  // infinity back.
  if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
  return ShortestText(value);
}

MilestoneTable BuildMilestoneTable(std::string_view numerator, std::string_view denominator,
                                   std::string_view extraDraws, std::string_view extraPercent,
                                   const DrawPlan& plan) {
  MilestoneTable table;
  // Leaves the draws field, the third text, empty: that is the one the resolver has to work out.
  const auto addDrawsNeeded = [&](std::string_view percent) {
    table.drawsNeeded.push_back(
        Row(std::string(percent), {numerator, denominator, {}, percent}, plan));
  };
  for (const std::string_view percent : kMilestonePercents) addDrawsNeeded(percent);
  if (!extraPercent.empty()) addDrawsNeeded(extraPercent);

  // The reverse request: the draws are filled in and the percentage is left empty.
  const auto addChanceAfter = [&](const std::string& draws) {
    table.chanceAfter.push_back(Row(draws, {numerator, denominator, draws, {}}, plan));
  };
  const double d = TextToNumber(denominator);
  // The product goes through text, so the row shows the very draws it asks about, fractions
  // included: a denominator of 319 times 0.5 would be "159.5". A product too large for a double
  // becomes "1e999".
  for (const double multiple : kDenominatorMultiples) addChanceAfter(DrawsText(d * multiple));
  // The user's own draws are passed on as typed, without DrawsText.
  if (!extraDraws.empty()) addChanceAfter(std::string(extraDraws));
  return table;
}

std::string TableAsText(const MilestoneTable& table, std::string_view numerator,
                        std::string_view denominator, HeadingLanguage language,
                        const DrawPlan& plan) {
  const Headings& h = HeadingsFor(language);
  std::string out(h.chance);
  out += Shown(numerator);
  out += '/';
  out += Shown(denominator);
  out += '\n';
  // A plan the calculator can answer by itself adds no lines between the chance and the tables.
  if (AsksMoreThanTheCalculator(plan)) {
    const auto line = [&](std::string_view before, std::string_view text,
                          std::string_view after = {}) {
      out += before;
      out += text;
      out += after;
      out += '\n';
    };
    if (plan.wins > 1) line(h.wins, std::to_string(plan.wins), h.winsAfter);
    if (plan.pity) line(h.pity, DrawsText(*plan.pity));
    if (plan.cost) line(h.cost, DrawsText(*plan.cost));
    if (plan.softPity) {
      // With a soft pity of 70 and a step of 5 this gives "Soft pity from draw 70, adding 5
      // percentage points a draw".
      line(h.softPity, DrawsText(*plan.softPity) + std::string(h.softStep) +
                           DrawsText(plan.softStep), h.softStepAfter);
    }
    if (plan.current) line(h.current, DrawsText(*plan.current));
    if (plan.featured) line(h.featured, DrawsText(*plan.featured), h.featuredAfter);
    if (plan.guaranteed) line(h.guaranteed, {});
    // More wins alone bring no expectation lines; a pity, a cost or a game's rule does.
    if (plan.pity || plan.cost || HasGameRules(plan)) {
      const double n = TextToNumber(numerator);
      const double d = TextToNumber(denominator);
      const PlanExpectationTexts expected = PlanExpectation(n, d, plan);
      line(h.firstWin, Shown(expected.draws));
      if (plan.cost) line(h.firstWinCost, Shown(expected.cost));
      // More wins with just a cost stop at the first-win lines; the lines to the K-th win need a
      // pity or a game's rule besides.
      if (plan.wins > 1 && (plan.pity || HasGameRules(plan))) {
        const PlanExpectationTexts toWins = PlanWinsExpectation(n, d, plan);
        const std::string wins = std::to_string(plan.wins);
        line(h.toWins, wins + std::string(h.toWinsAfter) + Shown(toWins.draws));
        if (plan.cost) {
          line(h.toWinsCost, wins + std::string(h.toWinsCostAfter) + Shown(toWins.cost));
        }
      }
    }
  }
  out += '\n';
  const bool costs = plan.cost.has_value();
  std::vector<std::vector<std::string>> rows;
  for (const TableRow& row : table.drawsNeeded) {
    rows.push_back({Shown(row.given), Shown(row.answer)});
    // Row fills wholeDraws for a pity without a cost too, but the column is shown with a cost
    // alone. The cells have to follow the order of the headings put together below.
    if (costs) {
      rows.back().push_back(Shown(row.wholeDraws));
      rows.back().push_back(Shown(row.cost));
      rows.back().push_back(Shown(row.wholeCost));
    }
  }
  std::vector<std::string_view> headings = {h.percent, h.draws};
  if (costs) headings.insert(headings.end(), {h.wholeDraws, h.costColumn, h.wholeCost});
  AppendTable(out, h.drawsNeeded, headings, rows);
  out += '\n';
  // The first table is already written into `out`, so the rows and headings can be used again.
  rows.clear();
  for (const TableRow& row : table.chanceAfter) {
    rows.push_back({Shown(row.given), Shown(row.answer)});
    if (costs) rows.back().push_back(Shown(row.cost));
  }
  // The second table is given the draws and answers with the percentage, so the first two headings
  // change places.
  headings = {h.draws, h.percent};
  if (costs) headings.push_back(h.costColumn);
  AppendTable(out, h.chanceAfter, headings, rows);
  return out;
}

std::string TableAsTsv(const MilestoneTable& table, HeadingLanguage language,
                       const DrawPlan& plan) {
  const Headings& h = HeadingsFor(language);
  const bool costs = plan.cost.has_value();
  std::string out(h.tsvHeader);
  if (costs) {
    // Takes the line feed off the header so that the cost columns join the same line; it is put
    // back after them.
    out.pop_back();
    out += h.tsvCost;
    out += '\n';
  }
  for (const TableRow& row : table.drawsNeeded) {
    // Both kinds of row put the draws first and the percentage second, so the answer leads here
    // and the given text leads in the loop below. The third column says which of the two was
    // computed and stays English in either language.
    out += Shown(row.answer) + '\t' + Shown(row.given) + "\tdraws";
    if (costs) out += '\t' + Shown(row.wholeDraws) + '\t' + Shown(row.cost) + '\t' +
                      Shown(row.wholeCost);
    out += '\n';
  }
  for (const TableRow& row : table.chanceAfter) {
    out += Shown(row.given) + '\t' + Shown(row.answer) + "\tpercent";
    // Keeps these rows at six columns like the ones above: the whole draws and the cost of the
    // whole draws are empty, with the cost between them.
    if (costs) out += "\t\t" + Shown(row.cost) + '\t';
    out += '\n';
  }
  return out;
}
