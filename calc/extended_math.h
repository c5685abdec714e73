#pragma once

// The power and the natural logarithm of doubles, within one unit in the last place everywhere
// (a few hundredths of a unit beyond the half unit of a correctly rounded result), in plain
// IEEE double arithmetic: tables (calc/extended_math_tables.h) and short series, with the steps
// that would lose bits carried as exact sums of two doubles. No help from the C library's pow,
// exp or log, so every platform with IEEE doubles gives the same bits (the target is compiled
// without contraction into fused multiply-adds, which would change them).

// x raised to the power y. The special cases are those of the C standard's pow: pow(x, +-0)
// is 1 and pow(1, y) is 1 even for a NaN, pow(-1, +-inf) is 1, pow(-1, y) is -1 for an odd
// integer y and 1 for an even one (every |y| from 2^53 on is even), a negative finite x with a
// non-integer y gives NaN, zeros and infinities give the signed zeros and infinities the
// standard lists, and a result beyond the range of double gives an infinity or a zero (of
// the sign an odd integer y gives a negative x). Never raises an exception of its own.
double ExtendedPow(double x, double y) noexcept;

// The natural logarithm of x: ln(1) is +0, ln(+-0) is -inf, ln(+inf) is +inf, a negative x
// or a NaN gives NaN.
double ExtendedLog(double x) noexcept;
