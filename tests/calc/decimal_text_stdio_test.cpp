// The C library's decimal conversions give what <charconv> gives: the same texts and values.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "calc/decimal_text.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// With no format or precision given, to_chars writes the fewest digits that read back as the same
// double. That is at most 24 characters, so the 64-byte buffer always suffices. No terminator is
// written, and the string's end therefore comes from result.ptr.
std::string CharconvShortest(double value) {
  std::array<char, 64> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), result.ptr);
}

// The longest text asked for here has 17 decimals: sign, digit, point, 17 digits and a
// five-character exponent, 25 characters in all.
std::string CharconvScientific(double value, int precision) {
  std::array<char, 64> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::scientific, precision);
  return std::string(text.data(), result.ptr);
}

// Gives the bits of the value, not the value, so that 0.0 and -0.0 count as different. Out of
// range becomes an empty optional. Text that is no number at all would leave the initial 0.0 in
// place.
std::optional<std::uint64_t> CharconvBits(const std::string& text) {
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return std::nullopt;
  return std::bit_cast<std::uint64_t>(value);
}

// Mirrors CharconvBits for DecimalTextValue, whose empty result stands for a value out of range.
// The two optionals are equal only if both are empty or both hold the same bits.
std::optional<std::uint64_t> StdioBits(const std::string& text) {
  const std::optional<double> value = DecimalTextValue(text);
  if (!value) return std::nullopt;
  return std::bit_cast<std::uint64_t>(*value);
}

// Values where the forms change or the arithmetic is at its edges, and the kinds of values the
// program formats: results of the calculator, draws of the table (a denominator's multiples).
std::vector<double> EdgeValues() {
  // Among these, 2.2250738585072014e-308 is the smallest normal double and 2.225073858507201e-308
  // the largest subnormal. From 0x1p53 on, doubles no longer hold every whole number:
  // 9007199254740993.0 is stored as 9007199254740992.
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 159.5, 63.27264885399912,
                                220.7713775184315, 99.99999999999999, 1e-5, 0.001, 0.1,
                                5e-324, 2.2250738585072014e-308, 2.225073858507201e-308,
                                1.7976931348623157e308, 0x1p53, 0x1p60, 0x1p63, 0x1p64, 0x1p70,
                                1e15, 1e16, 1e17, 1e20, 1e21, 1e22, 1e23, 123456789012345680.0,
                                9007199254740993.0, 1.0 / 3, 2.0 / 3, 1e300, 1e-300};
  // Around a power of ten the digit count and the exponent change, so both neighbours are taken
  // too: just below 1000 the shortest text is 999.9999999999999.
  for (int e = -30; e <= 30; ++e) {
    values.push_back(std::pow(10.0, e));
    values.push_back(std::nextafter(std::pow(10.0, e), kInf));
    values.push_back(std::nextafter(std::pow(10.0, e), 0.0));
  }
  // The denominators run 1, 4, 13, 40 and so on up to 88573: eleven of them, five multiples each.
  for (int d = 1; d <= 100'000; d = d * 3 + 1) {
    for (const double multiple : {0.5, 1.0, 2.0, 3.0, 5.0}) values.push_back(d * multiple);
  }
  return values;
}

// Random doubles of every exponent (any bit pattern that is a finite number), of the size of
// a field's numbers, and whole numbers up to 2^64: `count` of each.
std::vector<double> RandomValues(int count) {
  // The fixed seed makes the generator give the same sequence on every run, so a failure can be
  // repeated.
  std::mt19937_64 random(20261220);
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    // About one pattern in 2048 has the exponent of infinity or NaN and is dropped, so slightly
    // fewer than `count` values of this kind are kept.
    const double any = std::bit_cast<double>(random());
    if (std::isfinite(any)) values.push_back(any);
    values.push_back(std::uniform_real_distribution<double>(0.0, 5000.0)(random));
    // The shift by 0 to 63 bits spreads the sizes evenly over the binades; unshifted, half of the
    // numbers would be 2^63 or more.
    values.push_back(static_cast<double>(random() >> (random() % 64)));
  }
  return values;
}

TEST(DecimalTextStdioTest, ScientificAsCharconv) {
  std::vector<double> values = EdgeValues();
  const std::vector<double> random = RandomValues(100'000);
  values.insert(values.end(), random.begin(), random.end());
  int failures = 0;
  for (const double value : values) {
    // These give 1, 3, 17 and 18 significant digits; 17 are enough to tell any two doubles apart.
    for (const int precision : {0, 2, 16, 17}) {
      const std::string expected = CharconvScientific(value, precision);
      // The counter moves only on a mismatch, and only the first ten are printed. The check after
      // the loop still reports the full count.
      if (ScientificText(value, precision) != expected && ++failures <= 10) {
        ADD_FAILURE() << expected << " at precision " << precision << ": "
                      << ScientificText(value, precision);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// The shortest text takes up to 17 conversions each way: fewer random values.
TEST(DecimalTextStdioTest, ShortestAsCharconv) {
  std::vector<double> values = EdgeValues();
  const std::vector<double> random = RandomValues(20'000);
  values.insert(values.end(), random.begin(), random.end());
  // Infinities and NaNs are added for the shortest form only; the scientific test above runs on
  // finite values.
  values.insert(values.end(), {kInf, -kInf, std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN()});
  int failures = 0;
  for (const double value : values) {
    // Most of the values are positive, so each is also tried negated.
    for (const double signedValue : {value, -value}) {
      const std::string expected = CharconvShortest(signedValue);
      if (ShortestText(signedValue) != expected && ++failures <= 10) {
        ADD_FAILURE() << expected << ": " << ShortestText(signedValue);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// The name becomes part of the test's name, so it must be unique within the suite and hold only
// letters, digits and underscores.
struct ValueCase {
  const char* name;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase. It keeps the 405-character text of LongDigits out of the output.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class DecimalTextValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(DecimalTextValueTest, ReadsAsCharconv) {
  EXPECT_EQ(StdioBits(GetParam().text), CharconvBits(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DecimalTextValueTest,
    ::testing::Values(ValueCase{"Zero", "0"}, ValueCase{"ZeroWithExponent", "0.000e999"},
                      ValueCase{"Point", "5."}, ValueCase{"LeadingPoint", ".5"},
                      ValueCase{"Percent", "63.27"}, ValueCase{"Largest", "1.7976931348623157e308"},
                      ValueCase{"RoundsToLargest", "1.7976931348623158e308"},
                      ValueCase{"Overflow", "1.7976931348623159e308"},
                      ValueCase{"FarOverflow", "1e999"}, ValueCase{"Subnormal", "1e-320"},
                      ValueCase{"SmallestSubnormal", "4.9406564584124654e-324"},
                      ValueCase{"RoundsUpToSmallest", "3e-324"},
                      ValueCase{"RoundsToZero", "2e-324"}, ValueCase{"FarUnderflow", "1e-999"},
                      ValueCase{"HalfwayBelowOne", "0.99999999999999994448884876874217297882"},
                      ValueCase{"HalfwayAboveTwoToFiftyThree", "9007199254740993"},
                      ValueCase{"HalfwayNudgedUp", "9007199254740993.000000000000000000001"},
                      ValueCase{"UpperExponent", "1E+2"}, ValueCase{"NegativeExponent", "1e-2"},
                      ValueCase{"LongDigits", std::string(400, '9') + "e-400"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DecimalTextStdioTest, RandomTextsReadAsCharconv) {
  std::mt19937_64 random(20261221);
  int failures = 0;
  for (int i = 0; i < 200'000; ++i) {
    std::string text;
    const auto digits = static_cast<int>(1 + random() % 25);
    // The point may fall before any digit or not at all: with 3 digits, 0 gives a text like .123,
    // while 3 and 4 are never reached by k and leave a whole number.
    const auto point = static_cast<int>(random() % (digits + 2));
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2 == 0) {
      // Exponents run from -339 to 339, which takes texts past both ends of the range, where both
      // readers must refuse alike.
      text += random() % 2 == 0 ? "e" : "E-";
      text += std::to_string(random() % 340);
    }
    if (StdioBits(text) != CharconvBits(text) && ++failures <= 10) ADD_FAILURE() << text;
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
