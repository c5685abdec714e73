// The pow and log of calc/extended_math.h: exactly computed values, and the special cases of
// the C standard.

#include "calc/extended_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/calc/pow_log_special_values.h"
#include "tests/calc/pow_log_table.h"
#include "tests/calc/ulp.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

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

// The special values of the C standard, as the table shared with every other pow and log has
// them.
TEST(ExtendedMathTest, PowMeetsEverySpecialValueRule) {
  namespace sv = pow_log_special_values;
  ASSERT_FALSE(sv::SpecialPowCases().empty());
  for (const auto& m : sv::PowMismatches(ExtendedPow)) {
    ADD_FAILURE() << m.row.rule << std::hexfloat << ": pow(" << m.row.x << ", " << m.row.y
                  << ") is " << m.result << ", not " << m.row.expected;
  }
}

// ln 1 must be +0: a target of 0 % then gives -0.00 draws, as with the C library.
TEST(ExtendedMathTest, LogMeetsEverySpecialValueRule) {
  namespace sv = pow_log_special_values;
  ASSERT_FALSE(sv::SpecialLogCases().empty());
  for (const auto& m : sv::LogMismatches(ExtendedLog)) {
    ADD_FAILURE() << m.row.rule << std::hexfloat << ": log(" << m.row.x << ") is " << m.result
                  << ", not " << m.row.expected;
  }
}

struct ExactPowCase {
  const char* name;
  double x;
  double y;
  double expected;  // compared bit for bit, the sign of a zero included
};

void PrintTo(const ExactPowCase& c, std::ostream* os) { *os << c.name; }

class ExactPowTest : public ::testing::TestWithParam<ExactPowCase> {};

// Results that are exact, and the edges of the range, on finite operands.
TEST_P(ExactPowTest, GivesTheExactResult) {
  const ExactPowCase& c = GetParam();
  const double result = ExtendedPow(c.x, c.y);
  EXPECT_EQ(result, c.expected);
  EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << result;
}

INSTANTIATE_TEST_SUITE_P(
    ExtendedMath, ExactPowTest,
    ::testing::Values(ExactPowCase{"NegativeToOdd", -2.0, 3.0, -8.0},
                      ExactPowCase{"NegativeToEven", -3.0, 2.0, 9.0},
                      ExactPowCase{"NegativeToHugeEven", -1.5, 0x1p60, kInf},
                      ExactPowCase{"Overflow", 10.0, 400.0, kInf},
                      ExactPowCase{"OverflowNegativeOdd", -10.0, 401.0, -kInf},
                      ExactPowCase{"Underflow", 10.0, -400.0, 0.0},
                      ExactPowCase{"UnderflowNegativeOdd", -10.0, -401.0, -0.0},
                      ExactPowCase{"HugePower", 1.0000001, 1e300, kInf},
                      ExactPowCase{"SmallestSubnormal", 0.5, 1074.0, 0x1p-1074},
                      ExactPowCase{"PowerOne", 318.0 / 319.0, 1.0, 318.0 / 319.0},
                      ExactPowCase{"ExactSquare", 0.5, 2.0, 0.25},
                      ExactPowCase{"ExactRoot", 6.25, 0.5, 2.5}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
