#include "cli/calc_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  int exitStatus;
  std::string out;      // stdout, exactly
  std::string errPart;  // a part of stderr; stderr is empty when this is
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CalcCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CalcCommandTest, Answers) {
  const CommandCase& c = GetParam();
  const CalcCommandResult result = RunCalcCommand(c.args);
  EXPECT_EQ(result.exitStatus, c.exitStatus);
  EXPECT_EQ(result.out, c.out);
  if (c.errPart.empty()) {
    EXPECT_EQ(result.err, "");
  } else {
    EXPECT_NE(result.err.find(c.errPart), std::string::npos) << result.err;
    EXPECT_TRUE(result.err.starts_with("varnodel-calc: ")) << result.err;
  }
  if (c.exitStatus == kExitNoResult) {
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

std::string NameOf(const ::testing::TestParamInfo<CommandCase>& row) { return row.param.name; }

// 96 blanks and "319" pass the 98-byte limit: the field keeps 96 blanks and "31".
const std::string kLongDraws = std::string(96, ' ') + "319";

INSTANTIATE_TEST_SUITE_P(
    Results, CalcCommandTest,
    ::testing::Values(
        CommandCase{"DrawsAfterPositionals", {"1", "319", "--draws", "319"}, 0, "63.27\n", ""},
        CommandCase{"DrawsBeforePositionals", {"--draws", "319", "1", "319"}, 0, "63.27\n", ""},
        CommandCase{"DrawsBetweenPositionals", {"1", "--draws=319", "319"}, 0, "63.27\n", ""},
        CommandCase{"PercentSeparate", {"1", "319", "--percent", "50"}, 0, "220.77\n", ""},
        CommandCase{"PercentEquals", {"--percent=50", "1", "319"}, 0, "220.77\n", ""},
        CommandCase{"Unreachable", {"1", "319", "--percent", "100"}, 0, "確率99%まで\n", ""},
        // The calculator's own message as the draws is none: the percentage is answered.
        CommandCase{"UnreachableMessageAsDraws",
                    {"1", "319", "--draws", "確率99%まで", "--percent", "100"},
                    0,
                    "確率99%まで\n",
                    ""},
        CommandCase{"UnreachableMessageAsDrawsNewPercent",
                    {"1", "319", "--draws", "確率99%まで", "--percent", "50"},
                    0,
                    "220.77\n",
                    ""},
        CommandCase{"UnreachableMessageWithBlankIsDraws",
                    {"1", "319", "--draws", "確率99%まで ", "--percent", "100"},
                    0,
                    "0.00\n",
                    ""},
        CommandCase{"BothOptionsDrawsWin",
                    {"1", "319", "--percent", "50", "--draws", "319"},
                    0,
                    "63.27\n",
                    ""},
        CommandCase{"EmptyDrawsLeavesPercent",
                    {"1", "319", "--draws", "", "--percent", "50"},
                    0,
                    "220.77\n",
                    ""},
        CommandCase{"EmptyEqualsDrawsLeavesPercent",
                    {"1", "319", "--draws=", "--percent=50"},
                    0,
                    "220.77\n",
                    ""},
        CommandCase{
            "BlankDrawsIsFilled", {"1", "319", "--draws", " ", "--percent", "50"}, 0, "0.00\n", ""},
        CommandCase{"LaterOptionReplacesEarlier",
                    {"1", "319", "--draws", "1", "--draws", "319"},
                    0,
                    "63.27\n",
                    ""},
        CommandCase{"NegativeNumeratorIsText", {"-1", "319", "--draws", "319"}, 0, "-171.40\n", ""},
        CommandCase{"ExponentDenominatorIsText", {"1", "-5e2", "--draws", "10"}, 0, "-2.02\n", ""},
        CommandCase{"NegativeDrawsValue", {"1", "319", "--draws", "-1"}, 0, "-0.31\n", ""},
        CommandCase{"NegativePercentValue", {"1", "319", "--percent", "-50"}, 0, "-129.14\n", ""},
        CommandCase{"DoubleDashEndsOptions", {"--draws=319", "--", "1", "319"}, 0, "63.27\n", ""},
        // After "--" the text "--draws" is the denominator, which reads as 0.
        CommandCase{"OptionNameAfterDoubleDashIsText",
                    {"1", "--percent=50", "--", "--draws"},
                    0,
                    "nan\n",
                    ""},
        CommandCase{
            "LongArgumentCutAt98Bytes", {"1", "319", "--draws", kLongDraws}, 0, "9.27\n", ""},
        CommandCase{"ShortDrawsForComparison", {"1", "319", "--draws", "31"}, 0, "9.27\n", ""},
        // No CP932 form: "?", which fills the field and reads as 0.
        CommandCase{"EmojiDrawsIsFilled",
                    {"1", "319", "--draws", "\U0001F600", "--percent", "50"},
                    0,
                    "0.00\n",
                    ""},
        CommandCase{"SupplementaryNumeratorIsFilled",
                    {"\U0002000B", "319", "--draws", "319"},
                    0,
                    "0.00\n",
                    ""}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    NoResult, CalcCommandTest,
    ::testing::Values(
        CommandCase{"EmptyNumerator", {"", "319", "--draws", "319"}, 1, "", "numerator is empty"},
        CommandCase{
            "EmptyDenominator", {"1", "", "--percent", "50"}, 1, "", "denominator is empty"},
        CommandCase{"OnlyDrawsGivenEmpty", {"1", "319", "--draws", ""}, 1, "", "--draws"},
        CommandCase{"OnlyDrawsTheUnreachableMessage",
                    {"1", "319", "--draws", "確率99%まで"},
                    1,
                    "",
                    "no number of draws"},
        CommandCase{"OnlyPercentGivenEmpty", {"1", "319", "--percent="}, 1, "", "--percent"},
        CommandCase{
            "BothOptionsEmpty", {"1", "319", "--draws=", "--percent", ""}, 1, "", "both empty"}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Usage, CalcCommandTest,
    ::testing::Values(
        CommandCase{"NoArguments", {}, 2, "", "Usage: varnodel-calc"},
        CommandCase{"NeitherOption", {"1", "319"}, 2, "", "--draws R or --percent P"},
        CommandCase{"EmptyFieldsWithoutOption", {"", ""}, 2, "", "Usage: varnodel-calc"},
        CommandCase{"OnePositional", {"1", "--draws", "319"}, 2, "", "missing DENOMINATOR"},
        CommandCase{
            "ThreePositionals", {"1", "319", "5", "--draws", "3"}, 2, "", "too many arguments"},
        CommandCase{"UnknownOption", {"1", "319", "--draw", "3"}, 2, "", "unknown option '--draw'"},
        CommandCase{"UnknownOptionWithValue",
                    {"1", "319", "--repeat=3"},
                    2,
                    "",
                    "unknown option '--repeat'"},
        CommandCase{"MissingValueAtEnd", {"1", "319", "--percent"}, 2, "", "needs a value"},
        CommandCase{"OptionInPlaceOfValue",
                    {"1", "319", "--draws", "--percent", "50"},
                    2,
                    "",
                    "'--draws' needs a value"},
        CommandCase{"HelpWithValue", {"--help=1"}, 2, "", "takes no value"},
        CommandCase{"NumeratorNotUtf8",
                    {"\xFF", "319", "--draws", "1"},
                    2,
                    "",
                    "argument 1 (the numerator) is not valid UTF-8"},
        CommandCase{"DenominatorNotUtf8",
                    {"--draws", "1", "1", "\xC0\xAF"},
                    2,
                    "",
                    "argument 4 (the denominator) is not valid UTF-8"},
        CommandCase{"DrawsNotUtf8",
                    {"1", "319", "--draws", "\xED\xA0\x80"},
                    2,
                    "",
                    "argument 4 (the value of --draws) is not valid UTF-8"},
        CommandCase{"PercentEqualsNotUtf8",
                    {"1", "319", "--percent=5\xE7\xA2"},
                    2,
                    "",
                    "argument 3 (the value of --percent) is not valid UTF-8"},
        CommandCase{"Cp932BytesAreNotUtf8",
                    {"1", "319", "--draws", "\x8a\x6d"},
                    2,
                    "",
                    "argument 4 (the value of --draws)"},
        CommandCase{
            "OptionNotUtf8", {"1", "319", "--\xFF"}, 2, "", "argument 3 is not valid UTF-8"}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Information, CalcCommandTest,
    ::testing::Values(
        CommandCase{"Version", {"--version"}, 0, "varnodel-calc 1.0.0.1\n", ""},
        CommandCase{
            "VersionAmongArguments", {"1", "319", "--version"}, 0, "varnodel-calc 1.0.0.1\n", ""}),
    NameOf);

TEST(CalcCommandHelpTest, PrintsUsageOnStdout) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"1", "319", "--help"}}) {
    SCOPED_TRACE(args.size());
    const CalcCommandResult result = RunCalcCommand(args);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("Usage: varnodel-calc NUMERATOR DENOMINATOR --draws R\n"))
        << result.out;
    EXPECT_NE(result.out.find("varnodel-calc NUMERATOR DENOMINATOR --percent P"),
              std::string::npos);
    EXPECT_NE(result.out.find("Example: varnodel-calc 1 319 --draws 319"), std::string::npos);
  }
}

}  // namespace
