#pragma once

// The special values of pow and log, as the C standard's Annex F lists them: zero, infinite,
// NaN, negative and +-1 bases against zero, infinite and NaN powers, odd and even integers of
// every magnitude up to the largest double, and non-integers. Each rule is a set of bases, a
// set of powers and the one result every pair of them gives. A table of its own, free of any
// test framework, so that every build that carries a pow and a log (the C library's, the
// extended ones, the browser's) is held to the same rows; SpecialPowCases() and
// SpecialLogCases() list them one pair a row.

#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace pow_log_special_values {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kMax = std::numeric_limits<double>::max();
inline constexpr double kTiny = std::numeric_limits<double>::denorm_min();
inline constexpr double kMinNormal = std::numeric_limits<double>::min();

// Powers. Every double of 2^53 or more in magnitude is an even integer; 2^52 - 0.5 is the
// largest that is not an integer, 2^53 - 1 the largest odd one.
inline constexpr double kOddPositive[] = {1, 3, 0x1p52 + 1, 0x1p53 - 1};
inline constexpr double kOddNegative[] = {-1, -3, -0x1p52 - 1, -0x1p53 + 1};
inline constexpr double kEvenPositive[] = {2,       4,     0x1p52, 0x1p53, 0x1p53 + 2, 0x1p63,
                                           1e300,   5e300, 1e308,  kMax};
inline constexpr double kEvenNegative[] = {-2,     -4,     -0x1p52, -0x1p53, -0x1p53 - 2, -0x1p63,
                                           -1e300, -5e300, -1e308,  -kMax};
// Even integers so large that any base other than +-1 overflows or underflows with them.
inline constexpr double kHugeEvenPositive[] = {0x1p63, 1e300, 5e300, 1e308, kMax};
inline constexpr double kHugeEvenNegative[] = {-0x1p63, -1e300, -5e300, -1e308, -kMax};
inline constexpr double kHugeOdd[] = {0x1p53 - 1};
inline constexpr double kHugeOddNegative[] = {-0x1p53 + 1};
inline constexpr double kFractionPositive[] = {kTiny, kMinNormal, 0.5, 2.5, 0x1p52 - 0.5};
inline constexpr double kFractionNegative[] = {-kTiny, -kMinNormal, -0.5, -2.5, -0x1p52 + 0.5};
inline constexpr double kZeros[] = {0.0, -0.0};
inline constexpr double kPlusInf[] = {kInf};
inline constexpr double kMinusInf[] = {-kInf};
inline constexpr double kNans[] = {kNan};
// Every power above but the zeros and the NaN.
inline constexpr double kNonZeroPowers[] = {
    1,       3,      0x1p52 + 1, 0x1p53 - 1,  -1,     -3,     -0x1p52 - 1, -0x1p53 + 1, 2,
    4,       0x1p52, 0x1p53,     0x1p53 + 2,  0x1p63, 1e300,  5e300,       1e308,       kMax,
    -2,      -4,     -0x1p52,    -0x1p53,     -0x1p53 - 2, -0x1p63, -1e300, -5e300,  -1e308,
    -kMax,   kTiny,  kMinNormal, 0.5,         2.5,    0x1p52 - 0.5, -kTiny, -kMinNormal, -0.5,
    -2.5,    -0x1p52 + 0.5, kInf, -kInf};

// Bases.
inline constexpr double kPlusZero[] = {0.0};
inline constexpr double kMinusZero[] = {-0.0};
inline constexpr double kOne[] = {1.0};
inline constexpr double kMinusOne[] = {-1.0};
inline constexpr double kNegativeFinite[] = {-kTiny, -0.5, -1, -2, -kMax};
inline constexpr double kBelowOne[] = {kTiny, 0.5, 1 - 0x1p-53, -kTiny, -0.5, -1 + 0x1p-53};
inline constexpr double kAboveOne[] = {1 + 0x1p-52, 2, kMax, -1 - 0x1p-52, -2, -kMax};
// Bases far enough from 1 that an odd power of 2^53 - 1 overflows or underflows.
inline constexpr double kNegativeBelowOne[] = {-kTiny, -0.5};
inline constexpr double kNegativeAboveOne[] = {-2, -kMax};
inline constexpr double kAllBases[] = {0.0,  -0.0,        kInf, -kInf, kNan,        1,
                                       -1,   kTiny,       0.5,  2,     kMax,        -kTiny,
                                       -0.5, -2,          -kMax, 1 - 0x1p-53, -1 - 0x1p-52};
// Every base above but 1.
inline constexpr double kBasesButOne[] = {0.0,  -0.0, kInf,  -kInf, kNan,        -1,
                                          kTiny, 0.5, 2,     kMax,  -kTiny,      -0.5,
                                          -2,   -kMax, 1 - 0x1p-53, -1 - 0x1p-52};

// One rule: every base of `bases` to every power of `powers` gives `expected`, compared bit
// for bit with the sign of a zero; a NaN stands for any NaN.
struct PowRule {
  const char* rule;
  std::span<const double> bases;
  std::span<const double> powers;
  double expected;
};

inline constexpr PowRule kPowRules[] = {
    {"x^+-0 is 1, even for a NaN x", kAllBases, kZeros, 1},
    {"1^y is 1, even for a NaN y", kOne, kNonZeroPowers, 1},
    {"1^NaN is 1", kOne, kNans, 1},
    {"+0^(odd y < 0) is +inf", kPlusZero, kOddNegative, kInf},
    {"-0^(odd y < 0) is -inf", kMinusZero, kOddNegative, -kInf},
    {"+-0^-inf is +inf", kZeros, kMinusInf, kInf},
    {"+-0^(even y < 0) is +inf", kZeros, kEvenNegative, kInf},
    {"+-0^(non-integer y < 0) is +inf", kZeros, kFractionNegative, kInf},
    {"+0^(odd y > 0) is +0", kPlusZero, kOddPositive, 0.0},
    {"-0^(odd y > 0) is -0", kMinusZero, kOddPositive, -0.0},
    {"+-0^+inf is +0", kZeros, kPlusInf, 0.0},
    {"+-0^(even y > 0) is +0", kZeros, kEvenPositive, 0.0},
    {"+-0^(non-integer y > 0) is +0", kZeros, kFractionPositive, 0.0},
    {"-1^+-inf is 1", kMinusOne, kPlusInf, 1},
    {"-1^-inf is 1", kMinusOne, kMinusInf, 1},
    {"-1^(even y > 0) is 1", kMinusOne, kEvenPositive, 1},
    {"-1^(even y < 0) is 1", kMinusOne, kEvenNegative, 1},
    {"-1^(odd y > 0) is -1", kMinusOne, kOddPositive, -1},
    {"-1^(odd y < 0) is -1", kMinusOne, kOddNegative, -1},
    {"finite x < 0 to a finite non-integer y > 0 is NaN", kNegativeFinite, kFractionPositive,
     kNan},
    {"finite x < 0 to a finite non-integer y < 0 is NaN", kNegativeFinite, kFractionNegative,
     kNan},
    {"(|x| < 1)^-inf is +inf", kBelowOne, kMinusInf, kInf},
    {"(|x| > 1)^-inf is +0", kAboveOne, kMinusInf, 0.0},
    {"(|x| < 1)^+inf is +0", kBelowOne, kPlusInf, 0.0},
    {"(|x| > 1)^+inf is +inf", kAboveOne, kPlusInf, kInf},
    {"-inf^(odd y < 0) is -0", kMinusInf, kOddNegative, -0.0},
    {"-inf^(even y < 0) is +0", kMinusInf, kEvenNegative, 0.0},
    {"-inf^(non-integer y < 0) is +0", kMinusInf, kFractionNegative, 0.0},
    {"-inf^-inf is +0", kMinusInf, kMinusInf, 0.0},
    {"-inf^(odd y > 0) is -inf", kMinusInf, kOddPositive, -kInf},
    {"-inf^(even y > 0) is +inf", kMinusInf, kEvenPositive, kInf},
    {"-inf^(non-integer y > 0) is +inf", kMinusInf, kFractionPositive, kInf},
    {"-inf^+inf is +inf", kMinusInf, kPlusInf, kInf},
    {"+inf^(odd y < 0) is +0", kPlusInf, kOddNegative, 0.0},
    {"+inf^(even y < 0) is +0", kPlusInf, kEvenNegative, 0.0},
    {"+inf^(non-integer y < 0) is +0", kPlusInf, kFractionNegative, 0.0},
    {"+inf^-inf is +0", kPlusInf, kMinusInf, 0.0},
    {"+inf^(odd y > 0) is +inf", kPlusInf, kOddPositive, kInf},
    {"+inf^(even y > 0) is +inf", kPlusInf, kEvenPositive, kInf},
    {"+inf^(non-integer y > 0) is +inf", kPlusInf, kFractionPositive, kInf},
    {"+inf^+inf is +inf", kPlusInf, kPlusInf, kInf},
    {"NaN^(y != 0) is NaN", kNans, kNonZeroPowers, kNan},
    {"NaN^NaN is NaN", kNans, kNans, kNan},
    {"(x != 1)^NaN is NaN", kBasesButOne, kNans, kNan},
    {"(|x| > 1)^(huge even y > 0) overflows to +inf", kAboveOne, kHugeEvenPositive, kInf},
    {"(|x| > 1)^(huge even y < 0) underflows to +0", kAboveOne, kHugeEvenNegative, 0.0},
    {"(|x| < 1)^(huge even y > 0) underflows to +0", kBelowOne, kHugeEvenPositive, 0.0},
    {"(|x| < 1)^(huge even y < 0) overflows to +inf", kBelowOne, kHugeEvenNegative, kInf},
    {"(x < -1)^(huge odd y > 0) overflows to -inf", kNegativeAboveOne, kHugeOdd, -kInf},
    {"(x < -1)^(huge odd y < 0) underflows to -0", kNegativeAboveOne, kHugeOddNegative, -0.0},
    {"(-1 < x < 0)^(huge odd y > 0) underflows to -0", kNegativeBelowOne, kHugeOdd, -0.0},
    {"(-1 < x < 0)^(huge odd y < 0) overflows to -inf", kNegativeBelowOne, kHugeOddNegative,
     -kInf},
};

// log of every x of `values` gives `expected`, compared as for pow.
struct LogRule {
  const char* rule;
  std::span<const double> values;
  double expected;
};

inline constexpr double kNegativeValues[] = {-kTiny, -kMinNormal, -0.5, -1, -2, -kMax, -kInf};

inline constexpr LogRule kLogRules[] = {
    {"log(+-0) is -inf", kZeros, -kInf},
    {"log(1) is +0", kOne, 0.0},
    {"log(x < 0) is NaN", kNegativeValues, kNan},
    {"log(+inf) is +inf", kPlusInf, kInf},
    {"log(NaN) is NaN", kNans, kNan},
};

struct PowCase {
  const char* rule;
  double x;
  double y;
  double expected;
};

struct LogCase {
  const char* rule;
  double x;
  double expected;
};

// Every pair of every pow rule, one a row.
inline std::vector<PowCase> SpecialPowCases() {
  std::vector<PowCase> cases;
  for (const PowRule& rule : kPowRules) {
    for (const double x : rule.bases) {
      for (const double y : rule.powers) cases.push_back({rule.rule, x, y, rule.expected});
    }
  }
  return cases;
}

// Every value of every log rule, one a row.
inline std::vector<LogCase> SpecialLogCases() {
  std::vector<LogCase> cases;
  for (const LogRule& rule : kLogRules) {
    for (const double x : rule.values) cases.push_back({rule.rule, x, rule.expected});
  }
  return cases;
}

// Whether `result` is the `expected` of a rule: the same bits for a number (so +0 and -0
// differ), any NaN for a NaN.
inline bool IsExpected(double result, double expected) {
  if (std::isnan(expected)) return std::isnan(result);
  return result == expected && std::signbit(result) == std::signbit(expected);
}

template <typename Case>
struct Mismatch {
  Case row;
  double result;
};

// The rows of SpecialPowCases() that pow(x, y) does not meet, with what it gave instead.
template <typename Pow>
std::vector<Mismatch<PowCase>> PowMismatches(Pow pow) {
  std::vector<Mismatch<PowCase>> mismatches;
  for (const PowCase& row : SpecialPowCases()) {
    const double result = pow(row.x, row.y);
    if (!IsExpected(result, row.expected)) mismatches.push_back({row, result});
  }
  return mismatches;
}

// The rows of SpecialLogCases() that log(x) does not meet, with what it gave instead.
template <typename Log>
std::vector<Mismatch<LogCase>> LogMismatches(Log log) {
  std::vector<Mismatch<LogCase>> mismatches;
  for (const LogCase& row : SpecialLogCases()) {
    const double result = log(row.x);
    if (!IsExpected(result, row.expected)) mismatches.push_back({row, result});
  }
  return mismatches;
}

}  // namespace pow_log_special_values
