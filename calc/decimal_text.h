#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between doubles and decimal text, in the "C" locale's form. Which functions stand
// behind them is chosen when the program is built (calc/CMakeLists.txt): the C++ library's
// <charconv> where it converts floating-point numbers, the C library's snprintf and strtod
// (correctly rounded, and with "." as the decimal point whatever the locale: emscripten's)
// elsewhere. Both give the same text and values.

// `value` in scientific form with `precision` digits after the point, correctly rounded from
// its exact binary value, as std::to_chars(first, last, value, std::chars_format::scientific,
// precision) writes it: "6.3272648853999117e+01". `precision` is at most 30.
std::string ScientificText(double value, int precision);

// The shortest text that reads back as `value`, as std::to_chars(first, last, value) writes
// it: the fixed form when it is no longer than the scientific one ("159.5", "1e+22",
// "1152921504606846976", "5e-324"); "inf", "-inf", "nan" and "-nan" for the others.
std::string ShortestText(double value);

// The value of `text`, correctly rounded, as std::from_chars(first, last, value,
// std::chars_format::general) reads it. `text` must be an unsigned decimal number as a whole:
// digits with at most one ".", and at least one digit, then optionally "e" or "E", a sign and
// digits. No value when the number overflows or rounds to zero (from_chars' out of range).
std::optional<double> DecimalTextValue(std::string_view text);
