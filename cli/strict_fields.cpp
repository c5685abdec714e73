/*
 * Finds the field that strict reading refuses: FirstFieldNotANumber fetches each text through
 * TextOf and tests it with IsWhollyOneNumber, which leaves the number syntax to ScanNumber and
 * checks only what remains.
 */
#include "cli/strict_fields.h"

#include "calc/resolve.h"
#include "calc/text_to_number.h"

namespace {

bool IsWhiteSpace(char c) noexcept {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool IsWhollyOneNumber(std::string_view text) noexcept {
  const NumberScan scan = ScanNumber(text);
  // Without this, a text of blanks alone would pass the loop below as a number.
  if (scan.consumed == 0) return false;
  for (const char c : text.substr(scan.consumed)) {
    if (!IsWhiteSpace(c)) return false;
  }
  return true;
}

std::string_view TextOf(const CalcFieldTexts& texts, CalcField field) noexcept {
  switch (field) {
    case CalcField::kNumerator:
      return texts.numerator;
    case CalcField::kDenominator:
      return texts.denominator;
    case CalcField::kRepetitions:
      return texts.repetitions;
    case CalcField::kWinPercent:
      return texts.winPercent;
  }
  return {};
}

std::optional<CalcField> FirstFieldNotANumber(const CalcFieldTexts& texts) noexcept {
  // The order decides which field is reported when several are wrong.
  for (const CalcField field : {CalcField::kNumerator, CalcField::kDenominator,
                                   CalcField::kRepetitions, CalcField::kWinPercent}) {
    const std::string_view text = TextOf(texts, field);
    if (text.empty() || IsWhollyOneNumber(text)) continue;
    // Only the draws field may hold this text, and only exactly; an added blank gets it refused.
    if (field == CalcField::kRepetitions && text == std::string_view(kUnreachableText)) continue;
    return field;
  }
  return std::nullopt;
}
