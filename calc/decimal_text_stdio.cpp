// The decimal conversions of calc/decimal_text.h through the C library's snprintf and strtod,
// for a C++ library without floating-point <charconv>. They rely on the C library's numeric
// locale being "C" (emscripten's has no other).

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/decimal_text.h"

namespace {

constexpr int kMaxPrecision = 30;
constexpr int kRoundTripDigits = 17;

// snprintf of one double with a precision, as a string.
std::string Print(const char* format, int precision, double value) {
  std::array<char, 512> text{};
  const int length = std::snprintf(text.data(), text.size(), format, precision, value);
  if (length < 0) return {};
  return std::string(text.data(), static_cast<std::size_t>(length) < text.size()
                                      ? static_cast<std::size_t>(length)
                                      : text.size() - 1);
}

}  // namespace

std::string ScientificText(double value, int precision) {
  return Print("%.*e", precision < kMaxPrecision ? precision : kMaxPrecision, value);
}

std::string ShortestText(double value) {
  if (!std::isfinite(value)) {
    return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
  }
  // The correctly rounded scientific form with the fewest digits that reads back as `value`:
  // "[-]d[.ddd]e±XX", as the scientific shortest form is written.
  std::string scientific;
  for (int precision = 0; precision < kRoundTripDigits; ++precision) {
    scientific = Print("%.*e", precision, value);
    if (std::strtod(scientific.c_str(), nullptr) == value) break;
  }
  const bool negative = scientific.front() == '-';
  const std::size_t marker = scientific.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < marker; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + marker + 1);
  const int count = static_cast<int>(digits.size());

  std::string fixed = negative ? "-" : "";
  if (exponent >= count - 1) {
    // A whole number: all its digits, exactly.
    fixed = Print("%.*f", 0, value);
  } else if (exponent >= 0) {
    const auto point = static_cast<std::size_t>(exponent) + 1;
    fixed += digits.substr(0, point) + "." + digits.substr(point);
  } else {
    fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::optional<double> DecimalTextValue(std::string_view text) {
  const std::string copy(text);
  errno = 0;
  const double value = std::strtod(copy.c_str(), nullptr);
  if (errno == ERANGE && (value == 0.0 || std::isinf(value))) return std::nullopt;
  return value;
}
