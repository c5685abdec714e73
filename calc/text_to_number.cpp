#include "calc/text_to_number.h"

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "calc/decimal_text.h"

namespace {

constexpr bool IsSpace(char c) noexcept {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr bool IsExponentMarker(char c) noexcept {
  return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Index of the first byte at or after `i` that is not a decimal digit.
constexpr std::size_t SkipDigits(std::string_view s, std::size_t i) noexcept {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// The parts of a number found by the scanner, as offsets into the text.
struct NumberParts {
  std::size_t bodyStart = 0;  // first digit or point, after white space and sign
  std::size_t intEnd = 0;     // end of the integer digits
  std::size_t fracStart = 0;  // first fraction digit (== fracEnd when there is none)
  std::size_t fracEnd = 0;
  std::size_t marker = std::string_view::npos;  // exponent marker, if the number has one
  std::size_t end = 0;                          // one past the number
};

// Whether the number is at least 1 in magnitude, judged by the decimal position of its first
// non-zero digit plus its exponent. Only used when the conversion reports a result out of
// range: an overflow is then far above 1 and an underflow far below, so this tells them apart.
bool IsLargeMagnitude(std::string_view text, const NumberParts& p) noexcept {
  constexpr long long kCap = 1'000'000'000;
  long long position = 0;
  std::size_t k = p.bodyStart;
  while (k < p.intEnd && text[k] == '0') ++k;
  if (k < p.intEnd) {
    position = static_cast<long long>(p.intEnd - k);
  } else {
    std::size_t f = p.fracStart;
    while (f < p.fracEnd && text[f] == '0') ++f;
    position = -static_cast<long long>(f - p.fracStart);
  }
  if (p.marker != std::string_view::npos) {
    std::size_t j = p.marker + 1;
    const bool negative = text[j] == '-';
    if (text[j] == '+' || text[j] == '-') ++j;
    long long exponent = 0;
    for (; j < p.end && exponent < kCap; ++j) exponent = exponent * 10 + (text[j] - '0');
    position += negative ? -exponent : exponent;
  }
  return position > 0;
}

// Converts `body`, an unsigned number already checked by the scanner whose exponent marker
// (if any) is 'e' or 'E', correctly rounded.
double Convert(std::string_view body, bool large) noexcept {
  const std::optional<double> value = DecimalTextValue(body);
  if (!value) return large ? std::numeric_limits<double>::infinity() : 0.0;
  return *value;
}

}  // namespace

NumberScan ScanNumber(std::string_view text) noexcept {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  NumberParts p;
  p.bodyStart = i;
  p.intEnd = SkipDigits(text, i);
  p.fracStart = p.fracEnd = p.intEnd;
  if (p.intEnd < text.size() && text[p.intEnd] == '.') {
    p.fracStart = p.intEnd + 1;
    p.fracEnd = SkipDigits(text, p.fracStart);
  }
  if (p.intEnd == p.bodyStart && p.fracEnd == p.fracStart) return {};  // no digit at all
  p.end = p.fracEnd;

  // The exponent belongs to the number only when at least one digit follows its marker.
  if (p.end < text.size() && IsExponentMarker(text[p.end])) {
    std::size_t j = p.end + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t expEnd = SkipDigits(text, j);
    if (expEnd > j) {
      p.marker = p.end;
      p.end = expEnd;
    }
  }

  const std::string_view body = text.substr(p.bodyStart, p.end - p.bodyStart);
  const bool large = IsLargeMagnitude(text, p);
  double magnitude = 0.0;
  if (p.marker != std::string_view::npos && (text[p.marker] == 'd' || text[p.marker] == 'D')) {
    // The standard conversion knows only 'e': convert a copy with the marker replaced.
    const std::size_t markerOffset = p.marker - p.bodyStart;
    std::array<char, 128> local;
    if (body.size() <= local.size()) {
      body.copy(local.data(), body.size());
      local[markerOffset] = 'e';
      magnitude = Convert({local.data(), body.size()}, large);
    } else {
      std::string copy(body);
      copy[markerOffset] = 'e';
      magnitude = Convert(copy, large);
    }
  } else {
    magnitude = Convert(body, large);
  }
  return {negative ? -magnitude : magnitude, p.end};
}

double TextToNumber(std::string_view text) noexcept { return ScanNumber(text).value; }

std::string_view TrimBlanks(std::string_view text) noexcept {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> WhollyANumber(std::string_view text) noexcept {
  const NumberScan scan = ScanNumber(text);
  if (scan.consumed == 0 || scan.consumed != text.size()) return std::nullopt;
  return scan.value;
}
