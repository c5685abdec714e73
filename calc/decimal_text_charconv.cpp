// The decimal conversions of calc/decimal_text.h through <charconv>.

#include <array>
#include <charconv>
#include <system_error>

#include "calc/decimal_text.h"

std::string ScientificText(double value, int precision) {
  // At the largest precision, 30, the longest text has 38 characters: sign, digit, point, 30
  // decimals and "e-308".
  std::array<char, 64> text{};
  const std::to_chars_result result = std::to_chars(text.data(), text.data() + text.size(), value,
                                                    std::chars_format::scientific, precision);
  return std::string(text.data(), result.ptr);
}

std::string ShortestText(double value) {
  // The longest shortest form has 24 characters, as in "-2.2250738585072014e-308".
  std::array<char, 32> text{};
  const std::to_chars_result result = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), result.ptr);
}

std::optional<double> DecimalTextValue(std::string_view text) {
  double value = 0.0;
  const std::from_chars_result result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars leaves `value` untouched here, so without this test "1e999" would come back as 0.
  if (result.ec == std::errc::result_out_of_range) return std::nullopt;
  return value;
}
