#pragma once

#include <string>

// Formats a result for a field, the fixed-point form with two decimals:
//   - the value is rounded to 17 significant decimal digits (correctly, from its exact binary
//     value), and that digit string is rounded to two decimals, half up: 0.125 gives "0.13";
//     digits past the 17th show as 0 (2^70 gives "1180591620717411300000.00");
//   - a leading "-" for every negative value, negative zero included ("-0.00");
//   - no exponent, no grouping, no percent sign.
// Texts outside that form:
//   - infinities give "inf" and "-inf"; a NaN gives "nan", whatever its sign;
//   - a finite value whose fixed form would pass 99 bytes (about 1e96 and beyond) gives an
//     exponent form with two decimals in the mantissa, rounded the same way:
//     "1.00e+96", "-1.80e+308".
// The text is never empty and never longer than 99 bytes. Never depends on the process locale.
std::string FormatResult(double value);
