#include "cli/plan_options.h"

#include <cmath>

#include "calc/text_to_number.h"
#include "cli/field_text.h"
#include "cli/messages.h"
#include "platform/codepage/codepage.h"

namespace {

constexpr double kMaxPity = 0x1p53;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The number `text` holds when it is wholly one number as a field reads it.
std::optional<double> WhollyANumber(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  if (scan.consumed == 0 || scan.consumed != text.size()) return std::nullopt;
  return scan.value;
}

std::optional<double> WholeNumber(std::string_view text, double max) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const std::optional<double> value = WhollyANumber(text);
  if (!value || *value < 1.0 || *value > max) return std::nullopt;
  return value;
}

// `pattern` (a translated "%s ... '%s'") with the option's name and its text, escaped. Only
// the start of a text is known to be UTF-8 (a cut may split a character, and a command line's
// argument is checked as far as a field reads it): a byte that starts no character shows as
// U+FFFD, so that the message is UTF-8 whatever the text.
std::string Problem(const char* pattern, std::string_view name, std::string_view text) {
  return FillIn(pattern, {name, EscapeControls(Utf16ToUtf8(Utf8ToUtf16(text)))});
}

void AppendLine(std::string& out, std::string_view name, std::string_view cp932) {
  if (cp932.empty()) return;
  out += name;
  out += '\t';
  AppendFieldTextAsUtf8(out, cp932);
  out += '\n';
}

}  // namespace

PlanReading ReadPlan(const PlanOptionTexts& texts, const std::array<std::string_view, 3>& names) {
  PlanReading reading;
  if (const std::string_view wins = Trimmed(texts.wins); !texts.wins.empty()) {
    const std::optional<double> value = WholeNumber(wins, kMaxPlanWins);
    if (!value) {
      reading.problem =
          Problem(Tr("%s is not a whole number from 1 to 100000: '%s'"), names[0], texts.wins);
      return reading;
    }
    reading.plan.wins = static_cast<int>(*value);
  }
  if (const std::string_view pity = Trimmed(texts.pity); !texts.pity.empty()) {
    reading.plan.pity = WholeNumber(pity, kMaxPity);
    if (!reading.plan.pity) {
      reading.problem =
          Problem(Tr("%s is not a whole number of draws from 1 up: '%s'"), names[1], texts.pity);
      return reading;
    }
  }
  if (const std::string_view cost = Trimmed(texts.cost); !texts.cost.empty()) {
    reading.plan.cost = WhollyANumber(cost);
    if (!reading.plan.cost || !(*reading.plan.cost >= 0.0) || std::isinf(*reading.plan.cost)) {
      reading.plan.cost.reset();
      reading.problem = Problem(Tr("%s is not a price of 0 or more: '%s'"), names[2], texts.cost);
      return reading;
    }
  }
  if (reading.plan.pity && reading.plan.wins > 1) {
    reading.problem =
        FillIn(Tr("%s counts towards the first win only: it cannot go with %s above 1"),
               {names[1], names[0]});
  }
  return reading;
}

bool AsksMoreThanTheCalculator(const DrawPlan& plan) noexcept {
  return plan.wins > 1 || plan.pity || plan.cost;
}

std::string ExtraAnswerLines(const PlanUpdate& update, const DrawPlan& plan, double n, double d) {
  std::string out;
  if (!plan.pity && !plan.cost) return out;
  AppendLine(out, "whole-draws", update.wholeDraws);
  AppendLine(out, "cost", update.cost);
  AppendLine(out, "whole-cost", update.wholeCost);
  const PlanExpectationTexts expected = PlanExpectation(n, d, plan);
  AppendLine(out, "first-win-draws", expected.draws);
  AppendLine(out, "first-win-cost", expected.cost);
  return out;
}

void AppendBatchColumns(std::string& out, const PlanUpdate& update, const DrawPlan& plan) {
  if (!plan.cost) return;
  const auto column = [&](std::string_view cp932) {
    out += '\t';
    AppendFieldTextAsUtf8(out, cp932);
  };
  if (update.field == CalcField::kRepetitions) {
    column(update.wholeDraws);
    column(update.cost);
    column(update.wholeCost);
  } else {
    column(update.cost);
  }
}
