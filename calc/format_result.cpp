#include "calc/format_result.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/decimal_text.h"
#include "calc/fields.h"

namespace {

constexpr int kSignificantDigits = 17;
constexpr std::size_t kMaxTextBytes = kFieldBufferSize - 1;

// A finite, non-negative value rounded to 17 significant digits: digits[0] is the leading
// digit, whose weight is 10^exponent.
struct Decimal17 {
  std::array<char, kSignificantDigits> digits{};
  int exponent = 0;
};

Decimal17 ToDecimal17(double magnitude) {
  // "d.dddddddddddddddde+XX": the correctly rounded 17-digit scientific form.
  const std::string sci = ScientificText(magnitude, kSignificantDigits - 1);
  Decimal17 d;
  d.digits[0] = sci[0];
  for (int i = 1; i < kSignificantDigits; ++i)
    d.digits[static_cast<std::size_t>(i)] = sci[static_cast<std::size_t>(i) + 1];
  const char* exp = sci.data() + kSignificantDigits + 2;  // past "e"
  const bool negativeExp = *exp == '-';
  int e = 0;
  for (++exp; exp < sci.data() + sci.size(); ++exp) e = e * 10 + (*exp - '0');
  d.exponent = negativeExp ? -e : e;
  return d;
}

// The digit of weight 10^weight, '0' beyond the 17 significant ones.
char DigitAt(const Decimal17& d, int weight) noexcept {
  const int index = d.exponent - weight;
  return index >= 0 && index < kSignificantDigits ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// Adds one unit in the last place of the decimal digits [first, last); returns whether a carry
// leaves the front.
bool RoundUp(char* first, char* last) noexcept {
  for (char* p = last; p != first;) {
    --p;
    if (*p != '9') {
      ++*p;
      return false;
    }
    *p = '0';
  }
  return true;
}

// "d.dde+XX": for values whose fixed form does not fit a field.
std::string FormatExponent(const Decimal17& d, bool negative) {
  std::array<char, 3> mantissa = {d.digits[0], d.digits[1], d.digits[2]};
  int exponent = d.exponent;
  if (d.digits[3] >= '5' && RoundUp(mantissa.data(), mantissa.data() + mantissa.size())) {
    mantissa = {'1', '0', '0'};
    ++exponent;
  }
  std::string text;
  if (negative) text += '-';
  text += mantissa[0];
  text += '.';
  text += mantissa[1];
  text += mantissa[2];
  // Only magnitudes of 1e95 and more come here, so the exponent is positive and has two or
  // three digits.
  text += "e+";
  text += std::to_string(exponent);
  return text;
}

}  // namespace

std::string FormatResult(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

  const bool negative = std::signbit(value);
  const Decimal17 d = ToDecimal17(std::fabs(value));
  const int intDigits = d.exponent >= 0 ? d.exponent + 1 : 1;
  const std::size_t length =
      (negative ? 1u : 0u) + static_cast<std::size_t>(intDigits) + 3u;  // "." and two decimals
  if (length > kMaxTextBytes) return FormatExponent(d, negative);

  // Integer digits and two decimals, with one spare place in front for a carry. The carry
  // can only happen while the 17 digits reach the third decimal, far below the size limit.
  std::array<char, kFieldBufferSize + 1> digits{};
  char* const first = digits.data() + 1;
  const int count = intDigits + 2;
  for (int k = 0; k < count; ++k) first[k] = DigitAt(d, intDigits - 1 - k);
  char* lead = first;
  if (DigitAt(d, -3) >= '5' && RoundUp(first, first + count)) {
    lead = digits.data();
    *lead = '1';
  }

  std::string text;
  text.reserve(length + 1);
  if (negative) text += '-';
  text.append(lead, first + intDigits);
  text += '.';
  text.append(first + intDigits, first + count);
  return text;
}
