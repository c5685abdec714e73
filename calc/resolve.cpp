/*
 * Reads the four field texts as numbers, picks the one field to answer, and formats what
 * WinPercent or RepetitionsFor gives for it.
 */
#include "calc/resolve.h"

#include <string_view>

#include "calc/format_result.h"
#include "calc/probability.h"
#include "calc/text_to_number.h"

std::optional<FieldUpdate> ResolveEnter(const CalcFieldTexts& texts) {
  const double n = TextToNumber(texts.numerator);
  const double d = TextToNumber(texts.denominator);
  const double r = TextToNumber(texts.repetitions);
  const double p = TextToNumber(texts.winPercent);

  // Tested on the texts, because an empty text reads as 0 just as a typed 0 does.
  if (texts.numerator.empty() || texts.denominator.empty()) return std::nullopt;
  // The message written for an unreachable target stands where the draws go, but is none.
  const bool drawsFilled =
      !texts.repetitions.empty() && texts.repetitions != std::string_view(kUnreachableText);
  if (drawsFilled) {
    return FieldUpdate{CalcField::kWinPercent, FormatResult(WinPercent(n, d, r))};
  }
  if (!texts.winPercent.empty()) {
    // For 1, 100 and 50 %: ln 0.5 / ln 0.99, about 68.97 draws.
    const std::optional<double> draws = RepetitionsFor(n, d, p);
    return FieldUpdate{CalcField::kRepetitions, draws ? FormatResult(*draws) : kUnreachableText};
  }
  return std::nullopt;
}
