/*
 * Checks that text is read as the correctly rounded double and that the scan stops at the right
 * character. Small hand-written cases fix the grammar: what is accepted, where reading ends early
 * and what is no number at all. Larger data files, read at run time from under
 * VARNODEL_TEST_DATA_DIR, then supply strings with their expected values. The column-based files
 * pass through ReadHexFile into ExpectAllConvert, while the two others are parsed by their own
 * tests. A file that cannot be opened makes its test skip instead of fail.
 */
#include "calc/text_to_number.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "calc/bit_cast.h"

namespace {

// The consumed count includes leading white space: six blanks and a 7 make 7. A text that holds no
// number expects the value 0.0 with 0 consumed.
struct ScanCase {
  const char* name;
  std::string text;
  double value;
  std::size_t consumed;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanGrammar : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanGrammar, ReadsTheLeadingNumber) {
  const ScanCase& c = GetParam();
  const NumberScan scan = ScanNumber(c.text);
  EXPECT_EQ(scan.consumed, c.consumed);
  // The bits are compared because == would accept 0.0 for -0.0, and the sign has to survive in
  // cases such as -0 and -1e-999.
  EXPECT_EQ(BitCast<std::uint64_t>(scan.value), BitCast<std::uint64_t>(c.value))
      << "got " << scan.value;
  // TextToNumber must give the same value, though it does not tell how much was read.
  EXPECT_EQ(BitCast<std::uint64_t>(TextToNumber(c.text)),
            BitCast<std::uint64_t>(c.value));
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// In LongDExponentText 150 zeros and a 1 after the point are 10^-151, which d151 brings back to 1;
// the length is 2 + 150 + 1 + 4 = 157. Exponents too long for a 64-bit integer must not disturb
// the result: 0e with twenty nines stays 0.0. Overflow gives an infinity and underflow a zero,
// both with the sign of the text.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ScanGrammar,
    testing::Values(
        ScanCase{"Integer", "319", 319.0, 3}, ScanCase{"PlusSign", "+2", 2.0, 2},
        ScanCase{"MinusSign", "-5e2", -500.0, 4}, ScanCase{"PointFirst", ".5", 0.5, 2},
        ScanCase{"PointLast", "5.", 5.0, 2}, ScanCase{"SignedPointFirst", "-.5", -0.5, 3},
        ScanCase{"AllWhiteSpace", " \t\n\v\f\r7", 7.0, 7}, ScanCase{"SmallD", "1d2", 100.0, 3},
        ScanCase{"CapitalD", "1D-2", 0.01, 4}, ScanCase{"CapitalE", "2.5E+1", 25.0, 6},
        ScanCase{"NegativeZero", "-0", -0.0, 2},
        ScanCase{"LongDExponentText", "0." + std::string(150, '0') + "1d151", 1.0, 157},
        ScanCase{"Overflow", "1e999", kInf, 5}, ScanCase{"NegativeOverflow", "-1d999", -kInf, 6},
        ScanCase{"OverflowByDigits", std::string(400, '9'), kInf, 400},
        ScanCase{"Underflow", "1e-999", 0.0, 6}, ScanCase{"NegativeUnderflow", "-1e-999", -0.0, 7},
        ScanCase{"UnderflowByZeros", "0." + std::string(400, '0') + "1", 0.0, 403},
        ScanCase{"HugeExponentOfZero", "0e99999999999999999999", 0.0, 22},
        ScanCase{"HugeNegativeExponent", "7e-99999999999999999999999", 0.0, 26}),
    testing::PrintToStringParamName());

// An exponent marker counts only with digits behind it. In 1e+ the scan falls back to the 1 and
// consumes 1 character; in 1.0e it keeps 1.0 and consumes 3. A comma ends the number, and so does
// the x of 0x10.
INSTANTIATE_TEST_SUITE_P(StopsEarly, ScanGrammar,
                         testing::Values(ScanCase{"Fraction", "1/319", 1.0, 1},
                                         ScanCase{"Comma", "1,5", 1.0, 1},
                                         ScanCase{"SecondPoint", "1.2.3", 1.2, 3},
                                         ScanCase{"TrailingBlank", "12 ", 12.0, 2},
                                         ScanCase{"MarkerOnly", "1.0e", 1.0, 3},
                                         ScanCase{"MarkerAndSign", "1e+", 1.0, 1},
                                         ScanCase{"DMarkerOnly", "4d", 4.0, 1},
                                         ScanCase{"SignAfterMantissa", "2.45+e+3", 2.45, 4},
                                         ScanCase{"PointInExponent", "23e.23", 23.0, 2},
                                         ScanCase{"HexLooksLikeZero", "0x10", 0.0, 1},
                                         ScanCase{"PlusAfterPointForm", ".7+", 0.7, 2},
                                         ScanCase{"MarkerAfterPointForm", ".21e", 0.21, 3}),
                         testing::PrintToStringParamName());

// Leading blanks are not consumed when no number follows, so three blanks give 0 and not 3. The
// words for infinity and NaN are refused here, though the C library's strtod reads them.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, ScanGrammar,
    testing::Values(ScanCase{"Empty", "", 0.0, 0}, ScanCase{"Blanks", "   ", 0.0, 0},
                    ScanCase{"LonePoint", ".", 0.0, 0}, ScanCase{"LoneSign", "-", 0.0, 0},
                    ScanCase{"SignThenPoint", "+.", 0.0, 0}, ScanCase{"Letters", "abc", 0.0, 0},
                    ScanCase{"Inf", "inf", 0.0, 0}, ScanCase{"Infinity", "-Infinity", 0.0, 0},
                    ScanCase{"Nan", "nan", 0.0, 0}, ScanCase{"NanPayload", "NAN(1)", 0.0, 0},
                    ScanCase{"ExponentOnly", "e9", 0.0, 0},
                    ScanCase{"PointExponent", "-.e+", 0.0, 0},
                    ScanCase{"DoubleSign", "-+12.34", 0.0, 0},
                    ScanCase{"FullWidthOne", "\x82\x50", 0.0, 0},  // "１" in CP932
                    ScanCase{"FullWidthAfterBlank", " \x82\x50", 0.0, 0}),
    testing::PrintToStringParamName());

// The shared public conversion data: every string with the bits of its correctly rounded double.
struct DataLine {
  std::string text;
  std::uint64_t bits;
  // Counted from 1 with the skipped lines included, so a failure message points at the real line
  // of the file.
  int lineNumber;
};

std::string DataPath(const std::string& relative) {
  return std::string(VARNODEL_TEST_DATA_DIR) + "/strtod/" + relative;
}

// Reads "<hex> <string>" style lines: the f64 bits at `hexColumn`, the text from `textColumn`.
std::vector<DataLine> ReadHexFile(const std::string& path, std::size_t hexColumn,
                                  std::size_t textColumn) {
  std::vector<DataLine> lines;
  // A file that cannot be opened simply gives no lines, which the caller turns into a skip.
  std::ifstream in(path);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Lines that end before the text column hold no case; skipping them also keeps both substr
    // calls within the string.
    if (line.size() <= textColumn) continue;
    // Sixteen hex digits are the 64 bits of a double. std::stoull throws when it finds no hex
    // number at the column, so the columns must match the file's layout.
    lines.push_back(
        {line.substr(textColumn), std::stoull(line.substr(hexColumn, 16), nullptr, 16), number});
  }
  return lines;
}

void ExpectAllConvert(const std::vector<DataLine>& lines, const std::string& file) {
  int failures = 0;
  for (const DataLine& l : lines) {
    const NumberScan scan = ScanNumber(l.text);
    const std::uint64_t got = BitCast<std::uint64_t>(scan.value);
    // The whole text must be consumed, so a right value read from only part of the line still
    // fails.
    if (got != l.bits || scan.consumed != l.text.size()) {
      // Every failure is counted but only the first ten are printed, each with at most 60
      // characters of its text.
      if (++failures <= 10) {
        ADD_FAILURE() << file << ":" << l.lineNumber << " \"" << l.text.substr(0, 60) << "\" gave "
                      << std::hex << got << " consuming " << std::dec << scan.consumed << ", want "
                      << std::hex << l.bits;
      }
    }
  }
  EXPECT_EQ(failures, 0) << file;
}

struct DataFile {
  const char* name;
  const char* path;
  // Columns count from zero. The hex field is 16 wide and one separator follows it, so the text
  // starts at 14 + 16 + 1 = 31, or at 0 + 16 + 1 = 17.
  std::size_t hexColumn;
  std::size_t textColumn;
};

void PrintTo(const DataFile& f, std::ostream* os) { *os << f.name; }

class ConversionData : public testing::TestWithParam<DataFile> {};

TEST_P(ConversionData, EveryStringIsCorrectlyRounded) {
  const DataFile& f = GetParam();
  const std::vector<DataLine> lines = ReadHexFile(DataPath(f.path), f.hexColumn, f.textColumn);
  // Skipping returns from the test; without it an empty list would pass with nothing checked.
  if (lines.empty()) GTEST_SKIP() << "test data not found: " << DataPath(f.path);
  ExpectAllConvert(lines, f.path);
}

INSTANTIATE_TEST_SUITE_P(
    Public, ConversionData,
    testing::Values(
        DataFile{"Wuffs", "parse-number-fxx-test-data/google-wuffs.txt", 14, 31},
        DataFile{"FastFloat", "parse-number-fxx-test-data/lemire-fast-float.txt", 14, 31},
        DataFile{"RapidJson", "parse-number-fxx-test-data/tencent-rapidjson.txt", 14, 31},
        DataFile{"MoreCases", "parse-number-fxx-test-data/more-test-cases.txt", 14, 31},
        DataFile{"Float16", "parse-number-fxx-test-data/exhaustive-float16.txt", 14, 31},
        DataFile{"IbmFpgen", "parse-number-f64-test-data/ibm-fpgen.subset.txt", 0, 17}),
    testing::PrintToStringParamName());

// Paxson's stress cases: "float64 %b <decimal> <N>p<E>" means the decimal reads as N * 2^E.
// (The file's float32 lines and its binary-to-decimal lines are of no use here.)
TEST(ConversionData, PaxsonStressCases) {
  std::ifstream in(DataPath("golang-strconv/testfp.txt"));
  if (!in) GTEST_SKIP() << "test data not found";
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    if (line.rfind("float64 %b ", 0) != 0) continue;
    // 11 is the length of the prefix matched above.
    const std::string rest = line.substr(11);
    const std::size_t blank = rest.find(' ');
    const std::string decimal = rest.substr(0, blank);
    const std::string binary = rest.substr(blank + 1);
    const std::size_t p = binary.find('p');
    // A rest of 24 3p3 would split into the decimal 24, N = 3 and E = 3, and 3 * 2^3 = 24. The
    // expected value is built from integers, so it does not depend on the decimal conversion under
    // test.
    const double want = std::ldexp(static_cast<double>(std::stoll(binary.substr(0, p))),
                                   std::stoi(binary.substr(p + 1)));
    EXPECT_EQ(TextToNumber(decimal), want) << line;
    ++cases;
  }
  // The exact count catches a file that is cut short or whose lines no longer match the prefix.
  EXPECT_EQ(cases, 44);
}

// The TOML collection: conversion cases must give their bits; the infinity and NaN spellings
// among the formatting cases are not numbers here and consume nothing.
TEST(ConversionData, AhrvojeCollection) {
  std::ifstream in(DataPath("ahrvoje-numerics/strtod_tests.toml"));
  if (!in) GTEST_SKIP() << "test data not found";
  // Takes what lies between the first and the last quote of the line.
  auto quoted = [](const std::string& line) {
    const std::size_t a = line.find('"');
    return line.substr(a + 1, line.rfind('"') - a - 1);
  };
  std::string line, uid, text;
  int converted = 0, words = 0;
  while (std::getline(in, line)) {
    // uid and text carry over from earlier lines, and the hex line closes a case. Each entry must
    // therefore give its str before its hex, or the text of the previous one would be used.
    if (line.rfind("UID = ", 0) == 0) uid = quoted(line);
    if (line.rfind("str = ", 0) == 0) text = quoted(line);
    if (line.rfind("hex = ", 0) != 0) continue;
    // The lower-case copy serves only to find the words; the scan gets the text as written.
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const NumberScan scan = ScanNumber(text);
    if (lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos) {
      EXPECT_EQ(scan.consumed, 0u) << uid << " " << text;
      ++words;
    } else {
      EXPECT_EQ(BitCast<std::uint64_t>(scan.value), std::stoull(quoted(line), nullptr, 16))
          << uid;
      EXPECT_EQ(scan.consumed, text.size()) << uid;
      ++converted;
    }
  }
  // Both counts guard against an entry layout the loop does not recognize, which would leave cases
  // unchecked without a failure.
  EXPECT_EQ(words, 17);
  EXPECT_GT(converted, 90);
}

}  // namespace
