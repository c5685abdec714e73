/*
 * Answers a press of enter in two steps: the field is chosen only by which texts are filled, then
 * just the texts that answer needs are parsed, calculated and formatted.
 */
#include "calc/resolve.h"

#include <string_view>

#include "calc/format_result.h"
#include "calc/probability.h"
#include "calc/text_to_number.h"

std::optional<CalcField> FieldPressFills(const CalcFieldTexts& texts) noexcept {
  // Only emptiness counts here: "0" or a lone blank passes as filled.
  if (texts.numerator.empty() || texts.denominator.empty()) return std::nullopt;
  // The message written for an unreachable target stands where the draws go, but is none.
  if (!texts.repetitions.empty() && texts.repetitions != std::string_view(kUnreachableText)) {
    return CalcField::kWinPercent;
  }
  if (!texts.winPercent.empty()) return CalcField::kRepetitions;
  return std::nullopt;
}

std::optional<FieldUpdate> ResolveEnter(const CalcFieldTexts& texts) {
  const std::optional<CalcField> fills = FieldPressFills(texts);
  if (!fills) return std::nullopt;
  const double n = TextToNumber(texts.numerator);
  const double d = TextToNumber(texts.denominator);
  if (*fills == CalcField::kWinPercent) {
    return FieldUpdate{CalcField::kWinPercent,
                       FormatResult(WinPercent(n, d, TextToNumber(texts.repetitions)))};
  }
  // For 1/100, a target of 99 gives ln(0.01) / ln(0.99), about 458.2 draws; 100 leaves 1 - 1 = 0,
  // hence no value and the message.
  const std::optional<double> draws = RepetitionsFor(n, d, TextToNumber(texts.winPercent));
  return FieldUpdate{CalcField::kRepetitions, draws ? FormatResult(*draws) : kUnreachableText};
}
