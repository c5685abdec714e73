// The pow and log of calc/extended_math.h against glibc's, whose results are within about half
// a unit in the last place: over requests of the calculator's shape the two stay within one
// unit, and on every special value they agree bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "calc/extended_math.h"
#include "tests/calc/pow_log_special_values.h"
#include "tests/calc/ulp.h"

namespace {

TEST(ExtendedMathGlibcTest, PowOfCalculatorRequestsIsWithinOneUlp) {
  std::mt19937_64 random(20261220);
  std::uniform_int_distribution<int> denominators(2, 100'000);
  std::uniform_int_distribution<int> whole(0, 5000);
  std::uniform_real_distribution<double> fraction(0, 5000);
  for (int i = 0; i < 200'000; ++i) {
    const double d = denominators(random);
    const double n = std::uniform_int_distribution<int>(1, static_cast<int>(d) - 1)(random);
    const double q = (d - n) / d;
    const double r = i % 4 == 0 ? fraction(random) : whole(random);
    const double ours = ExtendedPow(q, r);
    const double glibc = std::pow(q, r);
    ASSERT_LE(UlpDistance(ours, glibc), 1u)
        << std::hexfloat << "pow(" << q << ", " << r << "): " << ours << " against " << glibc;
    const double ln = ExtendedLog(q);
    ASSERT_LE(UlpDistance(ln, std::log(q)), 1u) << std::hexfloat << "log(" << q << ")";
  }
}

// Bases over many binades and powers that bring the result anywhere from beyond the largest
// double down through the subnormals, where the steps of the power need their extra precision.
TEST(ExtendedMathGlibcTest, PowOverTheWholeRangeIsWithinOneUlp) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 200'000; ++i) {
    const double x = std::ldexp(1 + unit(random), static_cast<int>(unit(random) * 40) - 20);
    if (x == 1) continue;
    const double exponent = -746 + unit(random) * 1456;  // ln of the result
    const double y = exponent / std::log(x);
    const double ours = ExtendedPow(x, y);
    const double glibc = std::pow(x, y);
    ASSERT_LE(UlpDistance(ours, glibc), 1u)
        << std::hexfloat << "pow(" << x << ", " << y << "): " << ours << " against " << glibc;
  }
}

// The table the extended functions are held to is the C library's behaviour too.
TEST(ExtendedMathGlibcTest, GlibcMeetsEverySpecialValueRule) {
  namespace sv = pow_log_special_values;
  for (const auto& m : sv::PowMismatches([](double x, double y) { return std::pow(x, y); })) {
    ADD_FAILURE() << m.row.rule << std::hexfloat << ": pow(" << m.row.x << ", " << m.row.y
                  << ") is " << m.result << ", not " << m.row.expected;
  }
  for (const auto& m : sv::LogMismatches([](double x) { return std::log(x); })) {
    ADD_FAILURE() << m.row.rule << std::hexfloat << ": log(" << m.row.x << ") is " << m.result
                  << ", not " << m.row.expected;
  }
}

TEST(ExtendedMathGlibcTest, SpecialValuesAgreeBitForBit) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0.0,     -0.0,   kInf,    -kInf,      kNan,   1.0,
                           -1.0,    0.5,    -0.5,    2.0,        -2.0,   3.0,
                           -3.0,    2.5,    -2.5,    1e300,      -1e300, 5e-324,
                           -5e-324, 0x1p53, -0x1p53, 0x1p53 + 2, 1e-10,  0.9999999999999999,
                           5e300,   -5e300, 1e308,   -1e308,     0x1p63, -0x1p63};
  for (const double x : values) {
    for (const double y : values) {
      SCOPED_TRACE(testing::Message() << std::hexfloat << "pow(" << x << ", " << y << ")");
      const double ours = ExtendedPow(x, y);
      const double glibc = std::pow(x, y);
      if (std::isnan(glibc)) {
        EXPECT_TRUE(std::isnan(ours)) << ours;
      } else {
        EXPECT_EQ(ours, glibc);
        EXPECT_EQ(std::signbit(ours), std::signbit(glibc));
      }
    }
    SCOPED_TRACE(testing::Message() << std::hexfloat << "log(" << x << ")");
    const double ln = ExtendedLog(x);
    if (std::isnan(std::log(x))) {
      EXPECT_TRUE(std::isnan(ln));
    } else {
      EXPECT_EQ(ln, std::log(x));
      EXPECT_EQ(std::signbit(ln), std::signbit(std::log(x)));
    }
  }
}

}  // namespace
