#include "calc/resolve.h"

#include "calc/format_result.h"
#include "calc/probability.h"
#include "calc/text_to_number.h"

std::optional<FieldUpdate> ResolveEnter(const CalcFieldTexts& texts) {
  const double n = TextToNumber(texts.numerator);
  const double d = TextToNumber(texts.denominator);
  const double r = TextToNumber(texts.repetitions);
  const double p = TextToNumber(texts.winPercent);

  if (texts.numerator.empty() || texts.denominator.empty()) return std::nullopt;
  if (!texts.repetitions.empty()) {
    return FieldUpdate{IDC_WIN_PERCENT, FormatResult(WinPercent(n, d, r))};
  }
  if (!texts.winPercent.empty()) {
    const std::optional<double> draws = RepetitionsFor(n, d, p);
    return FieldUpdate{IDC_REPETITIONS, draws ? FormatResult(*draws) : kUnreachableText};
  }
  return std::nullopt;
}
