#pragma once

// The power and natural logarithm of the core. Which functions stand behind them is chosen
// when the program is built (calc/CMakeLists.txt): the C library's pow and log where they are
// accurate (glibc), ExtendedPow and ExtendedLog (calc/extended_math.h) elsewhere, so every
// build gives results within one unit in the last place. Special cases as the C standard's
// pow and log.
double CorePow(double x, double y) noexcept;
double CoreLog(double x) noexcept;
