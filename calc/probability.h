#pragma once

#include <optional>

// The winning probability in percent of at least one win in r independent draws that each
// win with probability n/d: 100 * (1 - ((d - n) / d)^r), computed in that order with the
// core's pow (calc/core_math.h). Nothing is rejected: d = 0, n > d, negative or fractional r give
// whatever IEEE arithmetic gives (infinities or NaNs included).
double WinPercent(double n, double d, double r) noexcept;

// The number of draws at which the winning probability reaches p percent:
// ln(1 - p / 100) / ln((d - n) / d), not rounded to whole draws. Returns no value when the
// target is unreachable, that is when 1 - p / 100 is not greater than 0 (p >= 100).
// Otherwise nothing is rejected, as for WinPercent.
std::optional<double> RepetitionsFor(double n, double d, double p) noexcept;
