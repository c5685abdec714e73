// libFuzzer target of varnodel-calc's writers, which put outside text into their output: the
// milestone table as text and as TSV (TableAsText, TableAsTsv) and the curve as SVG
// (CurveAsSvg).
//
// Input: the first byte chooses the language (bit 0), a cost (bit 1), a pity (bit 2) and the
// wins (bits 3-4: 1 to 4); then the cost and the pity as 8-byte doubles where chosen; the rest
// is the field texts numerator|denominator|draws|percent as CP932 bytes, cut at '|'. Checked,
// whatever the texts: every output is well-formed UTF-8 with no control character but its
// line feeds (and the TSV's tabs); the TSV has a header and one line per row, each with the
// header's number of columns; the SVG is well-formed XML with one svg element at its root,
// every attribute quoted, no '<' or bare '&' in a text or a value. Every violated property
// prints what failed and aborts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/planner.h"
#include "calc/text_to_number.h"
#include "cli/milestone_table.h"
#include "cli/plot_svg.h"
#include "platform/codepage/codepage.h"

namespace {

void Require(bool ok, const char* what, std::string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "writers_fuzz: %s [%.*s]\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

// Well-formed UTF-8 whose only control characters are those of `allowed`.
void RequireCleanText(std::string_view text, std::string_view allowed, const char* what) {
  Require(IsValidUtf8(text), what, text);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 || byte == 0x7F) && allowed.find(c) == std::string_view::npos) {
      Require(false, what, text);
    }
  }
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '_' || c == ':' || c == '.';
}

// Text or an attribute's value: no '<', and '&' only as an entity.
void RequireEscaped(std::string_view text, std::string_view svg) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    Require(text[i] != '<', "a '<' in a text or a value of the SVG", svg);
    if (text[i] != '&') continue;
    const std::size_t end = text.find(';', i);
    Require(end != std::string_view::npos, "a bare '&' in the SVG", svg);
    const std::string_view entity = text.substr(i + 1, end - i - 1);
    const bool named = entity == "amp" || entity == "lt" || entity == "gt" || entity == "quot" ||
                       entity == "apos";
    bool numeric = entity.size() > 1 && entity[0] == '#';
    for (std::size_t j = 1; numeric && j < entity.size(); ++j) {
      numeric = (entity[j] >= '0' && entity[j] <= '9') ||
                (j == 1 && entity[j] == 'x') || (entity[j] >= 'a' && entity[j] <= 'f');
    }
    Require(named || numeric, "an unknown entity in the SVG", svg);
  }
}

// A small well-formedness check of the XML the SVG writer writes: an optional declaration,
// then elements, text and comments, every tag closed in order, one root, the svg element.
void RequireWellFormedSvg(std::string_view svg) {
  RequireCleanText(svg, "\n", "the SVG is not clean UTF-8");
  std::size_t i = 0;
  if (svg.starts_with("<?xml")) {
    i = svg.find("?>");
    Require(i != std::string_view::npos, "an unclosed declaration", svg);
    i += 2;
  }
  std::vector<std::string_view> open;
  int roots = 0;
  while (i < svg.size()) {
    if (svg[i] != '<') {
      const std::size_t next = std::min(svg.find('<', i), svg.size());
      const std::string_view text = svg.substr(i, next - i);
      if (open.empty()) {
        Require(text.find_first_not_of(" \n") == std::string_view::npos, "text outside the root",
                svg);
      }
      RequireEscaped(text, svg);
      i = next;
      continue;
    }
    if (svg.substr(i).starts_with("<!--")) {
      const std::size_t end = svg.find("-->", i);
      Require(end != std::string_view::npos, "an unclosed comment", svg);
      i = end + 3;
      continue;
    }
    const bool closing = i + 1 < svg.size() && svg[i + 1] == '/';
    std::size_t j = i + (closing ? 2 : 1);
    const std::size_t nameStart = j;
    while (j < svg.size() && IsNameChar(svg[j])) ++j;
    const std::string_view name = svg.substr(nameStart, j - nameStart);
    Require(!name.empty(), "a tag without a name", svg);
    if (closing) {
      Require(!open.empty() && open.back() == name, "a closing tag out of order", svg);
      open.pop_back();
      Require(j < svg.size() && svg[j] == '>', "a closing tag with more in it", svg);
      i = j + 1;
      continue;
    }
    if (open.empty()) {
      ++roots;
      Require(name == "svg", "the root is not svg", svg);
    }
    // Attributes: name="value", each value escaped.
    for (;;) {
      while (j < svg.size() && (svg[j] == ' ' || svg[j] == '\n')) ++j;
      Require(j < svg.size(), "an unclosed tag", svg);
      if (svg[j] == '>' || svg.substr(j).starts_with("/>")) break;
      const std::size_t attributeStart = j;
      while (j < svg.size() && IsNameChar(svg[j])) ++j;
      Require(j > attributeStart, "an attribute without a name", svg);
      Require(j + 1 < svg.size() && svg[j] == '=' && (svg[j + 1] == '"' || svg[j + 1] == '\''),
              "an attribute without a quoted value", svg);
      const char quote = svg[j + 1];
      const std::size_t end = svg.find(quote, j + 2);
      Require(end != std::string_view::npos, "an unclosed value", svg);
      RequireEscaped(svg.substr(j + 2, end - j - 2), svg);
      j = end + 1;
    }
    if (svg[j] == '>') {
      open.push_back(name);
      i = j + 1;
    } else {
      i = j + 2;
    }
  }
  Require(open.empty(), "an element left open", svg);
  Require(roots == 1, "not one root element", svg);
}

double ReadDouble(std::string_view& bytes) {
  unsigned char raw[sizeof(double)] = {};
  const std::size_t count = std::min(bytes.size(), sizeof raw);
  std::memcpy(raw, bytes.data(), count);
  bytes.remove_prefix(count);
  double value = 0;
  std::memcpy(&value, raw, sizeof value);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned options = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const HeadingLanguage language =
      (options & 1) != 0 ? HeadingLanguage::kJapanese : HeadingLanguage::kEnglish;
  DrawPlan plan;
  plan.wins = 1 + static_cast<int>((options >> 3) & 3);
  if ((options & 2) != 0) plan.cost = ReadDouble(rest);
  if ((options & 4) != 0) plan.pity = ReadDouble(rest);
  std::string_view fields[4];
  for (std::string_view& field : fields) {
    const std::size_t end = rest.find('|');
    field = rest.substr(0, std::min(end, kFieldMaxTextBytes));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }

  const MilestoneTable table = BuildMilestoneTable(fields[0], fields[1], fields[2], fields[3], plan);
  const std::string text = TableAsText(table, fields[0], fields[1], language, plan);
  RequireCleanText(text, "\n", "the table's text is not clean UTF-8");
  Require(text.ends_with('\n'), "the table's text does not end its last line", text);

  const std::string tsv = TableAsTsv(table, language, plan);
  RequireCleanText(tsv, "\t\n", "the TSV is not clean UTF-8");
  std::size_t lines = 0;
  std::size_t headerTabs = 0;
  std::string_view rows = tsv;
  while (!rows.empty()) {
    const std::size_t end = rows.find('\n');
    Require(end != std::string_view::npos, "a TSV line without its line feed", tsv);
    const std::string_view line = rows.substr(0, end);
    const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    if (lines == 0) headerTabs = tabs;
    Require(tabs == headerTabs, "a TSV line with other columns than the header's", tsv);
    ++lines;
    rows.remove_prefix(end + 1);
  }
  Require(lines == 1 + table.drawsNeeded.size() + table.chanceAfter.size(),
          "not one TSV line per row", tsv);

  const double n = TextToNumber(fields[0]);
  const double d = TextToNumber(fields[1]);
  const PlanCurve curve = BuildPlanCurve(n, d, plan, 21);
  if (!curve.points.empty()) {
    RequireWellFormedSvg(CurveAsSvg(curve, fields[0], fields[1], plan, language));
  }
  return 0;
}
