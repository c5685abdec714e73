// The pow and log of calc/extended_math.h: exactly computed values, and the special cases of
// the C standard.

#include "calc/extended_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/calc/pow_log_table.h"
#include "tests/calc/ulp.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(ExtendedMathTest, PowIsWithinOneUlpOfTheExactValue) {
  for (const PowRow& row : kPowTable) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << "pow(" << row.x << ", " << row.y << ")");
    EXPECT_LE(UlpDistance(ExtendedPow(row.x, row.y), row.expected), 1u)
        << std::hexfloat << ExtendedPow(row.x, row.y) << " against " << row.expected;
  }
}

TEST(ExtendedMathTest, LogIsWithinOneUlpOfTheExactValue) {
  for (const LogRow& row : kLogTable) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << "log(" << row.x << ")");
    EXPECT_LE(UlpDistance(ExtendedLog(row.x), row.expected), 1u)
        << std::hexfloat << ExtendedLog(row.x) << " against " << row.expected;
  }
}

struct SpecialPowCase {
  const char* name;
  double x;
  double y;
  double expected;  // compared bit for bit, the sign of a zero included; any NaN for a NaN
};

void PrintTo(const SpecialPowCase& c, std::ostream* os) { *os << c.name; }

class SpecialPowTest : public ::testing::TestWithParam<SpecialPowCase> {};

TEST_P(SpecialPowTest, FollowsTheCStandard) {
  const SpecialPowCase& c = GetParam();
  const double result = ExtendedPow(c.x, c.y);
  if (std::isnan(c.expected)) {
    EXPECT_TRUE(std::isnan(result)) << result;
  } else {
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << result;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ExtendedMath, SpecialPowTest,
    ::testing::Values(SpecialPowCase{"ZeroPowerOfNan", kNan, 0.0, 1.0},
                      SpecialPowCase{"NegativeZeroPower", 5.0, -0.0, 1.0},
                      SpecialPowCase{"OneToNan", 1.0, kNan, 1.0},
                      SpecialPowCase{"OneToInfinity", 1.0, -kInf, 1.0},
                      SpecialPowCase{"NanBase", kNan, 2.0, kNan},
                      SpecialPowCase{"NanPower", 0.5, kNan, kNan},
                      SpecialPowCase{"MinusOneToInfinity", -1.0, kInf, 1.0},
                      SpecialPowCase{"SmallToInfinity", 0.5, kInf, 0.0},
                      SpecialPowCase{"SmallToMinusInfinity", -0.5, -kInf, kInf},
                      SpecialPowCase{"LargeToInfinity", -2.0, kInf, kInf},
                      SpecialPowCase{"LargeToMinusInfinity", 2.0, -kInf, 0.0},
                      SpecialPowCase{"ZeroToOddNegative", -0.0, -3.0, -kInf},
                      SpecialPowCase{"ZeroToEvenNegative", -0.0, -2.0, kInf},
                      SpecialPowCase{"ZeroToFractionNegative", -0.0, -0.5, kInf},
                      SpecialPowCase{"ZeroToOddPositive", -0.0, 3.0, -0.0},
                      SpecialPowCase{"ZeroToEvenPositive", -0.0, 4.0, 0.0},
                      SpecialPowCase{"PositiveZeroToOddNegative", 0.0, -1.0, kInf},
                      SpecialPowCase{"InfinityToPositive", kInf, 0.5, kInf},
                      SpecialPowCase{"InfinityToNegative", kInf, -2.0, 0.0},
                      SpecialPowCase{"MinusInfinityToOdd", -kInf, 3.0, -kInf},
                      SpecialPowCase{"MinusInfinityToEven", -kInf, 2.0, kInf},
                      SpecialPowCase{"MinusInfinityToOddNegative", -kInf, -1.0, -0.0},
                      SpecialPowCase{"MinusInfinityToFractionNegative", -kInf, -0.5, 0.0},
                      SpecialPowCase{"NegativeToFraction", -0.5, 2.5, kNan},
                      SpecialPowCase{"NegativeToOdd", -2.0, 3.0, -8.0},
                      SpecialPowCase{"NegativeToEven", -3.0, 2.0, 9.0},
                      SpecialPowCase{"NegativeToHugeEven", -1.5, 0x1p60, kInf},
                      SpecialPowCase{"Overflow", 10.0, 400.0, kInf},
                      SpecialPowCase{"OverflowNegativeOdd", -10.0, 401.0, -kInf},
                      SpecialPowCase{"Underflow", 10.0, -400.0, 0.0},
                      SpecialPowCase{"UnderflowNegativeOdd", -10.0, -401.0, -0.0},
                      SpecialPowCase{"HugePower", 1.0000001, 1e300, kInf},
                      SpecialPowCase{"SmallestSubnormal", 0.5, 1074.0, 0x1p-1074},
                      SpecialPowCase{"PowerOne", 318.0 / 319.0, 1.0, 318.0 / 319.0},
                      SpecialPowCase{"ExactSquare", 0.5, 2.0, 0.25},
                      SpecialPowCase{"ExactRoot", 6.25, 0.5, 2.5}),
    [](const auto& row) { return std::string(row.param.name); });

struct SpecialLogCase {
  const char* name;
  double x;
  double expected;
};

void PrintTo(const SpecialLogCase& c, std::ostream* os) { *os << c.name; }

class SpecialLogTest : public ::testing::TestWithParam<SpecialLogCase> {};

TEST_P(SpecialLogTest, FollowsTheCStandard) {
  const SpecialLogCase& c = GetParam();
  const double result = ExtendedLog(c.x);
  if (std::isnan(c.expected)) {
    EXPECT_TRUE(std::isnan(result)) << result;
  } else {
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << result;
  }
}

// ln 1 must be +0: a target of 0 % then gives -0.00 draws, as with the C library.
INSTANTIATE_TEST_SUITE_P(ExtendedMath, SpecialLogTest,
                         ::testing::Values(SpecialLogCase{"One", 1.0, 0.0},
                                           SpecialLogCase{"Zero", 0.0, -kInf},
                                           SpecialLogCase{"NegativeZero", -0.0, -kInf},
                                           SpecialLogCase{"Infinity", kInf, kInf},
                                           SpecialLogCase{"MinusInfinity", -kInf, kNan},
                                           SpecialLogCase{"Negative", -0.5, kNan},
                                           SpecialLogCase{"Nan", kNan, kNan}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
