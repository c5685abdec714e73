#include "cli/milestone_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "calc/decimal_text.h"
#include "calc/fields.h"
#include "calc/resolve.h"
#include "calc/text_to_number.h"
#include "cli/field_text.h"

namespace {

struct Headings {
  std::string_view chance;       // before "n/d"
  std::string_view drawsNeeded;  // title of the first table
  std::string_view chanceAfter;  // title of the second table
  std::string_view percent;      // column of percentages
  std::string_view draws;        // column of numbers of draws
  std::string_view tsvHeader;
};

constexpr Headings kEnglish = {"Chance per draw: ",
                               "Draws needed to reach a winning percentage",
                               "Winning percentage after a number of draws",
                               "percent",
                               "draws",
                               "draws\tpercent\tcomputed\n"};

constexpr Headings kJapanese = {"1回の確率: ",
                                "当選確率に届く繰返し回数",
                                "繰返し回数ごとの当選確率",
                                "当選確率（％）",
                                "繰返し回数",
                                "繰返し回数\t当選確率\t計算した欄\n"};

const Headings& HeadingsFor(HeadingLanguage language) {
  return language == HeadingLanguage::kJapanese ? kJapanese : kEnglish;
}

std::string Answer(const CalcFieldTexts& texts) {
  const std::optional<FieldUpdate> update = ResolveEnter(texts);
  return update ? update->text : std::string();
}

// The text as shown: UTF-8 with its control characters escaped.
std::string Shown(std::string_view cp932) { return EscapeControls(FieldTextToUtf8(cp932)); }

// Terminal columns of a code point: two for the wide and full-width East Asian ranges.
std::size_t ColumnsOf(char32_t c) {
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
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    columns += ColumnsOf(c);
    i += length;
  }
  return columns;
}

void AppendRight(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t columns = Columns(text);
  if (columns < width) out.append(width - columns, ' ');
  out += text;
}

// One small table: a title, a heading line and the rows, two columns right-aligned.
void AppendTable(std::string& out, std::string_view title, std::string_view left,
                 std::string_view right,
                 const std::vector<std::pair<std::string, std::string>>& rows) {
  std::size_t leftWidth = Columns(left);
  std::size_t rightWidth = Columns(right);
  for (const auto& [l, r] : rows) {
    leftWidth = std::max(leftWidth, Columns(l));
    rightWidth = std::max(rightWidth, Columns(r));
  }
  out += title;
  out += '\n';
  const auto appendLine = [&](std::string_view l, std::string_view r) {
    AppendRight(out, l, leftWidth);
    out += "  ";
    AppendRight(out, r, rightWidth);
    out += '\n';
  };
  appendLine(left, right);
  for (const auto& [l, r] : rows) appendLine(l, r);
}

}  // namespace

HeadingLanguage HeadingLanguageFromLocale(const char* lcAll, const char* lcMessages,
                                          const char* lang) noexcept {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    return std::string_view(value).starts_with("ja") ? HeadingLanguage::kJapanese
                                                     : HeadingLanguage::kEnglish;
  }
  return HeadingLanguage::kEnglish;
}

std::string DrawsText(double value) {
  if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
  return ShortestText(value);
}

MilestoneTable BuildMilestoneTable(std::string_view numerator, std::string_view denominator,
                                   std::string_view extraDraws, std::string_view extraPercent) {
  MilestoneTable table;
  const auto addDrawsNeeded = [&](std::string_view percent) {
    table.drawsNeeded.push_back(
        {std::string(percent), Answer({numerator, denominator, {}, percent})});
  };
  for (const std::string_view percent : kMilestonePercents) addDrawsNeeded(percent);
  if (!extraPercent.empty()) addDrawsNeeded(extraPercent);

  const auto addChanceAfter = [&](const std::string& draws) {
    table.chanceAfter.push_back({draws, Answer({numerator, denominator, draws, {}})});
  };
  const double d = TextToNumber(denominator);
  for (const double multiple : kDenominatorMultiples) addChanceAfter(DrawsText(d * multiple));
  if (!extraDraws.empty()) addChanceAfter(std::string(extraDraws));
  return table;
}

std::string TableAsText(const MilestoneTable& table, std::string_view numerator,
                        std::string_view denominator, HeadingLanguage language) {
  const Headings& h = HeadingsFor(language);
  std::string out(h.chance);
  out += Shown(numerator);
  out += '/';
  out += Shown(denominator);
  out += "\n\n";
  std::vector<std::pair<std::string, std::string>> rows;
  for (const TableRow& row : table.drawsNeeded)
    rows.emplace_back(Shown(row.given), Shown(row.answer));
  AppendTable(out, h.drawsNeeded, h.percent, h.draws, rows);
  out += '\n';
  rows.clear();
  for (const TableRow& row : table.chanceAfter)
    rows.emplace_back(Shown(row.given), Shown(row.answer));
  AppendTable(out, h.chanceAfter, h.draws, h.percent, rows);
  return out;
}

std::string TableAsTsv(const MilestoneTable& table, HeadingLanguage language) {
  std::string out(HeadingsFor(language).tsvHeader);
  for (const TableRow& row : table.drawsNeeded) {
    out += Shown(row.answer) + '\t' + Shown(row.given) + "\tdraws\n";
  }
  for (const TableRow& row : table.chanceAfter) {
    out += Shown(row.given) + '\t' + Shown(row.answer) + "\tpercent\n";
  }
  return out;
}
