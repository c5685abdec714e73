/*
 * Checks the text FormatResult gives for a double: two decimals in fixed notation, or an exponent
 * form for magnitudes too long for that. Two tables of named cases fix the exact texts, including
 * ties, signed zeros and the values on either side of the switch between the forms. A sweep over
 * large powers of ten then checks the length limit. Last, a data file of half-precision values is
 * read through TextToNumber, formatted, and compared with a separate rounding done on the decimal
 * text itself.
 */
#include "calc/format_result.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "calc/text_to_number.h"

namespace {

struct FormatCase {
  const char* name;
  double value;
  std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatResultCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultCases, GivesTheFieldText) {
  EXPECT_EQ(FormatResult(GetParam().value), GetParam().text);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The two LargestFixed cases fill the 99 bytes exactly: 17 digits, 79 zeros and ".00" for the
// positive one; a sign, 17 digits, 78 zeros and ".00" for the negative one.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatResultCases,
    testing::Values(
        FormatCase{"Zero", 0.0, "0.00"}, FormatCase{"NegativeZero", -0.0, "-0.00"},
        FormatCase{"TinyNegative", -1e-300, "-0.00"}, FormatCase{"Whole", 2.0, "2.00"},
        FormatCase{"ExactTieRoundsUp", 0.125, "0.13"},
        FormatCase{"ExactTieRoundsUpAgain", 3.125, "3.13"},
        FormatCase{"NegativeTieRoundsAway", -0.125, "-0.13"},
        // The 17-digit stage: 1000.005 is stored as 1000.00499999999999545..., which is
        // 1000.0050000000000 at 17 digits and then rounds up.
        FormatCase{"SeventeenDigitsFirst", 1000.005, "1000.01"},
        FormatCase{"StoredBelowTie", 1.005, "1.00"},  // 1.0049999999999999 at 17 digits
        FormatCase{"CarryThroughNines", 99.995000000000005, "100.00"},
        FormatCase{"HalfCentUp", 0.005, "0.01"}, FormatCase{"BelowHalfCent", 0.0049, "0.00"},
        FormatCase{"Subnormal", 5e-324, "0.00"},
        FormatCase{"TwoToTheSeventy", 1180591620717411303424.0, "1180591620717411300000.00"},
        FormatCase{"NineteenDigitWhole", 1234567890123456789.0, "1234567890123456800.00"},
        FormatCase{"LargestFixedPositive", 9.999999999999998e95,
                   "99999999999999981" + std::string(79, '0') + ".00"},
        FormatCase{"LargestFixedNegative", -9.999999999999999e94,
                   "-99999999999999987" + std::string(78, '0') + ".00"}),
    testing::PrintToStringParamName());

// In fixed form 1e96 would need 97 digits and ".00", 100 bytes, and -1e95 as many with its sign,
// so the exponent form starts there. MantissaCarry shows 9.996 rounding to 10.00, which must
// become 1.00 with the exponent one higher.
INSTANTIATE_TEST_SUITE_P(
    OutsideFixed, FormatResultCases,
    testing::Values(FormatCase{"Infinity", kInf, "inf"},
                    FormatCase{"NegativeInfinity", -kInf, "-inf"}, FormatCase{"Nan", kNan, "nan"},
                    FormatCase{"NegativeNan", -kNan, "nan"},
                    FormatCase{"FirstExponentPositive", 1e96, "1.00e+96"},
                    FormatCase{"FirstExponentNegative", -1e95, "-1.00e+95"},
                    FormatCase{"MantissaRoundsHalfUp", 1.235e100, "1.24e+100"},
                    FormatCase{"MantissaCarry", 9.996e120, "1.00e+121"},
                    FormatCase{"Largest", std::numeric_limits<double>::max(), "1.80e+308"},
                    FormatCase{"LargestNegative", -std::numeric_limits<double>::max(),
                               "-1.80e+308"}),
    testing::PrintToStringParamName());

TEST(FormatResult, NeverPassesNinetyNineBytes) {
  for (int e = 90; e <= 308; ++e) {
    for (const double m : {1.0, 9.99999999999999, -1.0, -9.99999999999999}) {
      const double v = m * std::pow(10.0, e);
      // 9.99999999999999 times 1e308 overflows to infinity, which the table above covers.
      if (std::isinf(v)) continue;
      const std::string text = FormatResult(v);
      EXPECT_LE(text.size(), 99u) << v;
      EXPECT_FALSE(text.empty());
    }
  }
}

// Half-up rounding of an exact decimal text to two decimals, digit by digit: the reference for
// values whose exact expansion has at most 17 significant digits.
std::string RoundTextHalfUp(std::string text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    point = text.size();
    text += '.';
  }
  // The padding guarantees a third decimal to look at: "5" becomes "5.000", and the cut below
  // leaves "5.00".
  text += "000";
  const bool up = text[point + 3] >= '5';
  text.resize(point + 3);
  if (up) {
    // Carries leftwards through nines, stepping over the point. For 9.996 the cut text 9.99 turns
    // to 0.00, and the start is reached with the carry pending, so a 1 goes in front: 10.00.
    std::size_t i = text.size();
    for (;;) {
      if (i == 0) {
        text.insert(text.begin(), '1');
        break;
      }
      --i;
      if (text[i] == '.') continue;
      if (text[i] != '9') {
        ++text[i];
        break;
      }
      text[i] = '0';
    }
  }
  // The sign returns even when all digits are zero, matching the "-0.00" that FormatResult gives.
  return (negative ? "-" : "") + text;
}

// Counts from the first to the last nonzero digit, less a point between them: "10.5" gives 3,
// "0.0125" gives 3, and zero gives 0.
std::size_t SignificantDigits(const std::string& text) {
  const std::size_t first = text.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  const std::size_t last = text.find_last_of("123456789");
  std::size_t count = last - first + 1;
  if (text.find('.', first) < last) --count;
  return count;
}

// Every half-precision value written as its exact expansion: those with at most 17 significant
// digits (1,024 of them are exact ties at two decimals) must round half up from that text.
TEST(FormatResult, ExactHalfPrecisionValues) {
  std::ifstream in(std::string(VARNODEL_TEST_DATA_DIR) +
                   "/strtod/parse-number-fxx-test-data/exhaustive-float16.txt");
  if (!in) GTEST_SKIP() << "test data not found";
  std::string line;
  int checked = 0, ties = 0, failures = 0;
  while (std::getline(in, line)) {
    // The decimal text starts at column 31; substr throws std::out_of_range on a shorter line.
    std::string text = line.substr(31);
    // Beyond 17 digits the exact text is no valid reference, because FormatResult rounds to 17
    // digits first, as the 1000.005 case shows.
    if (text.find_first_of("eE") != std::string::npos || SignificantDigits(text) > 17) continue;
    const std::string want = RoundTextHalfUp(text);
    const std::string got = FormatResult(TextToNumber(text));
    if (got != want && ++failures <= 10) ADD_FAILURE() << text << ": " << got << " != " << want;
    const std::size_t point = text.find('.');
    // Exactly three decimals ending in 5 make a tie, such as 0.125.
    if (point != std::string::npos && text.size() == point + 4 && text.back() == '5') ++ties;
    ++checked;
  }
  EXPECT_EQ(failures, 0);
  // These minimums keep the test from passing on an empty or cut-off file.
  EXPECT_GT(checked, 20000);
  EXPECT_GE(ties, 512);
}

}  // namespace
