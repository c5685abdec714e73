/*
 * Runs the calculator command in-process and compares exit status, standard output and standard
 * error with fixed expectations. Most checks are rows of CommandCase data, which go through one
 * parameterized test body that hands the arguments to RunCalcCommand and inspects the three parts
 * of the result. Tests that need a console (files written by --plot, a failing disk, the help of
 * another platform) call RunVarnodelCalc with a StringConsole and read back what it collected. The
 * rest test helpers directly: the locale lookup, and the text form of a number of draws together
 * with the scanner that reads it. The message translator is shared by the whole process, so the
 * test that changes it has to put it back before another test runs.
 */
#include "cli/calc_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/text_to_number.h"
#include "cli/messages.h"
#include "cli/string_console.h"
#include "tests/cli/command_case.h"

namespace {

// Binds the CommandCase rows to the single test body below; each suite that names this class runs
// that body once per row. A row holds a name, the arguments, the exit status, the expected output
// and a text for the error stream. That last text is a fragment, not the whole message: "numerator
// is empty" has no newline, yet the body demands one in the real message. GoogleTest needs the
// names to be unique within a suite and made of letters, digits and underscores.
class CalcCommandTest : public ::testing::TestWithParam<CommandCase> {};

// Besides the row's own expectations, this body checks a rule that holds for successes and
// failures alike: no raw byte below 0x20 other than a newline may reach the error stream. The cast
// to unsigned char matters where char is signed, because the bytes of UTF-8 text such as 確 would
// then be negative and count as control characters. DEL (0x7F) and U+009B lie outside this test,
// so the Usage rows that contain them spell out the escaped text they expect.
TEST_P(CalcCommandTest, Answers) {
  const CommandCase& c = GetParam();
  // The command runs as a plain function call, so its output, its messages and its status come
  // back as values and no process or real stream is involved.
  const CalcCommandResult result = RunCalcCommand(c.args);
  ExpectAnswerOfTheCase(result, c);
  // Messages echo what the user typed with its control characters escaped.
  EXPECT_EQ(
      std::count_if(result.err.begin(), result.err.end(),
                    [](char ch) { return ch != '\n' && static_cast<unsigned char>(ch) < 0x20; }),
      0)
      << result.err;
  // This rule is tied to the expected status and not to the one returned, so a wrong status shows
  // up as its own failure and does not switch the check off.
  if (c.exitStatus == kExitNoResult) {
    // Having nothing to compute is reported in exactly one line. Since the check above lets
    // newlines through, this count is also what would catch a second line in these cases.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

// 96 blanks and "319" pass the 98-byte limit: the field keeps 96 blanks and "31".
const std::string kLongDraws = std::string(96, ' ') + "319";

// Rows that end in an answer, in the calculator's own arithmetic. With chance p = 1/319, R draws
// give 100 * (1 - (1 - p)^R), so 319 draws give 63.27; P percent needs ln(1 - P/100) / ln(1 - p)
// draws, so 50 gives 220.77. The formulas are not clamped: a numerator of -1 makes the base
// 320/319 and the answer -171.40. When both options are filled, the draws win. An empty text is
// not filled, but a single blank is, and it reads as 0, hence 0.00 and not 220.77.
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
        // Bytes past what the field reads are never looked at, not even for their UTF-8.
        CommandCase{"PastTheReadPartIgnored",
                    {"1", "319", "--draws", std::string(99, '3') + "\xFF"},
                    0,
                    "100.00\n",
                    ""},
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

// Well-formed requests that leave nothing to compute end with status 1 and an empty output. The
// row with 確率99%まで as the draws shows the link to the Results rows: that text counts as no draws,
// which is harmless beside a --percent but leaves nothing when it stands alone. An empty field
// gets this status only once an option is given; two empty fields without any option are a usage
// error. The table follows the same rule for an empty numerator or denominator.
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
            "BothOptionsEmpty", {"1", "319", "--draws=", "--percent", ""}, 1, "", "both empty"},
        CommandCase{"TableEmptyNumerator", {"", "319", "--table"}, 1, "", "numerator is empty"},
        CommandCase{"TableEmptyDenominator", {"1", "--table", ""}, 1, "", "denominator is empty"}),
    NameOf);

// Requests that are refused for their form, with status 2 and nothing on the output. Argument
// numbers start at 1 and count options too: in "--draws 1 1 X" the denominator X is argument 4,
// while "--percent=5..." is one argument. The invalid UTF-8 covers a byte that cannot occur, an
// overlong form, an encoded surrogate and a sequence cut short. A bad byte matters only within the
// 98 bytes read: after 97 digits it is byte 98 and refused, whereas after 99 digits a Results row
// ignores it. A backslash is echoed doubled, so typed text cannot pass for an escape.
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
            "OptionNotUtf8", {"1", "319", "--\xFF"}, 2, "", "argument 3 is not valid UTF-8"},
        CommandCase{"UnknownOptionControlsEscaped",
                    {"1", "319", "--x\x1B]0;title\x07\x7F"},
                    2,
                    "",
                    "unknown option '--x\\x1B]0;title\\x07\\x7F'"},
        CommandCase{"UnknownOptionC1ControlEscaped",
                    {"--x\u009B2J"},
                    2,
                    "",
                    "unknown option '--x\\u009B2J'"},
        CommandCase{
            "UnknownOptionBackslashShownTwice", {"--x\\x41"}, 2, "", "unknown option '--x\\\\x41'"},
        CommandCase{"BadByteInsideTheReadPart",
                    {"1", "319", "--draws", std::string(97, '3') + "\xFF"},
                    2,
                    "",
                    "argument 4 (the value of --draws) is not valid UTF-8"},
        CommandCase{"UnknownOptionKeepsOtherText",
                    {"--回数\u3000"},
                    2,
                    "",
                    "unknown option '--回数\u3000'"},
        CommandCase{"SingleDashIsNotShortForm", {"-h1", "319"}, 2, "", "--draws R or --percent P"},
        CommandCase{
            "TableTakesNoValue", {"1", "319", "--table=yes"}, 2, "", "'--table' takes no value"},
        CommandCase{"TableOnePositional", {"1", "--table"}, 2, "", "missing DENOMINATOR"},
        CommandCase{"UnknownFormat",
                    {"1", "319", "--table", "--format=csv\x1B"},
                    2,
                    "",
                    "unknown format 'csv\\x1B'"},
        CommandCase{"FormatWithoutTable",
                    {"1", "319", "--draws", "3", "--format", "tsv"},
                    2,
                    "",
                    "--format applies to --table only"},
        CommandCase{
            "FormatNeedsValue", {"1", "319", "--table", "--format"}, 2, "", "needs a value"},
        CommandCase{"LineBufferedWithoutBatch",
                    {"1", "319", "--draws", "3", "--line-buffered"},
                    2,
                    "",
                    "--line-buffered applies to --batch only"},
        CommandCase{"BatchWithPositionals", {"--batch", "1", "319"}, 2, "", "give no NUMERATOR"},
        CommandCase{"BatchWithDraws", {"--batch", "--draws=3"}, 2, "", "cannot be combined"},
        CommandCase{"BatchWithTable", {"--table", "--batch"}, 2, "", "cannot be combined"},
        CommandCase{"BatchTakesNoValue", {"--batch=1"}, 2, "", "'--batch' takes no value"}),
    NameOf);

// Without --strict a field reads as the window's does; with it, a field that is not wholly
// one number is refused by name, before anything is computed.
INSTANTIATE_TEST_SUITE_P(
    Strict, CalcCommandTest,
    ::testing::Values(
        CommandCase{"DefaultDecimalCommaReadsItsStart", {"1", "319", "--draws", "1,5"}, 0,
                    "0.31\n", ""},
        CommandCase{"DefaultLettersReadAsZero", {"1", "319", "--draws", "abc"}, 0, "0.00\n", ""},
        CommandCase{"DefaultFullWidthDigitsReadAsZero", {"1", "319", "--draws", "３１９"}, 0,
                    "0.00\n", ""},
        CommandCase{"NumbersWithBlanksAndExponents",
                    {"--strict", " 1 ", "3.19d2", "--draws", "\t319\t"},
                    0,
                    "63.27\n",
                    ""},
        CommandCase{"DecimalComma",
                    {"1", "319", "--draws", "1,5", "--strict"},
                    2,
                    "",
                    "--strict: the value of --draws is not one number: '1,5'"},
        CommandCase{"LettersInTheNumerator",
                    {"--strict", "abc", "319", "--draws", "3"},
                    2,
                    "",
                    "the numerator is not one number: 'abc'"},
        CommandCase{"FullWidthDenominator",
                    {"--strict", "1", "３１９", "--percent", "50"},
                    2,
                    "",
                    "the denominator is not one number: '３１９'"},
        CommandCase{"ExponentWithoutDigits",
                    {"--strict", "1", "319", "--percent", "5e"},
                    2,
                    "",
                    "the value of --percent is not one number: '5e'"},
        CommandCase{"OnlyBlanks",
                    {"--strict", "1", "319", "--draws", " ", "--percent", "50"},
                    2,
                    "",
                    "the value of --draws is not one number: ' '"},
        CommandCase{"TextEchoedEscaped",
                    {"--strict", "1", "319", "--draws", "3\x1B[2J"},
                    2,
                    "",
                    "not one number: '3\\x1B[2J'"},
        CommandCase{"TableFieldsToo",
                    {"--strict", "1", "319", "--table", "--percent", "50%"},
                    2,
                    "",
                    "the value of --percent is not one number: '50%'"},
        CommandCase{"EmptyDrawsStayEmpty",
                    {"--strict", "1", "319", "--draws", "", "--percent", "50"},
                    0,
                    "220.77\n",
                    ""},
        CommandCase{"UnreachableMessageIsNoDraws",
                    {"--strict", "1", "319", "--draws", "確率99%まで", "--percent", "100"},
                    0,
                    "確率99%まで\n",
                    ""},
        CommandCase{"EmptyNumeratorIsStillNothingToCompute",
                    {"--strict", "", "319", "--draws", "3"},
                    1,
                    "",
                    "numerator is empty"},
        CommandCase{"StrictTakesNoValue", {"--strict=1", "1", "319", "--draws", "3"}, 2, "",
                    "'--strict' takes no value"}),
    NameOf);

// The version is answered ahead of the checks on the rest of the request: "1 319" without --draws
// or --percent is a usage error in the Usage rows, but with --version added it succeeds. The
// expected text is the entire output, so a new version number has to be entered in both rows.
INSTANTIATE_TEST_SUITE_P(
    Information, CalcCommandTest,
    ::testing::Values(
        CommandCase{"Version", {"--version"}, 0, "varnodel-calc 1.0.0.1\n", ""},
        CommandCase{
            "VersionAmongArguments", {"1", "319", "--version"}, 0, "varnodel-calc 1.0.0.1\n", ""}),
    NameOf);

// At least k wins, a guaranteed draw and a price per draw, on one request.
INSTANTIATE_TEST_SUITE_P(
    Planner, CalcCommandTest,
    ::testing::Values(
        CommandCase{"TwoWins", {"1", "319", "--wins", "2", "--draws", "1000"}, 0, "82.06\n", ""},
        // Base 0.6 %, soft pity from 74 adding 6 points, hard pity 90, a 50/50.
        CommandCase{"FeaturedWithinNinety",
                    {"3", "500", "--pity", "90", "--soft-pity", "74", "--soft-step", "6",
                     "--featured", "50", "--draws", "90.7"},
                    0, "59.39\nfirst-win-draws\t93.45\nexpected-draws\t93.45\n", ""},
        CommandCase{"FeaturedSureWithinTwoPities",
                    {"3", "500", "--pity=90", "--soft-pity=74", "--soft-step=6", "--featured=50",
                     "--percent", "100", "--cost", "160"},
                    0,
                    "180.00\nwhole-draws\t180.00\ncost\t28800.00\nwhole-cost\t28800.00\n"
                    "first-win-draws\t93.45\nfirst-win-cost\t14951.36\nexpected-draws\t93.45\n"
                    "expected-cost\t14951.36\n",
                    ""},
        CommandCase{"GuaranteedAndCarriedCount",
                    {"3", "500", "--pity", "90", "--soft-pity", "74", "--soft-step", "6",
                     "--featured", "50", "--guaranteed", "--current", "80", "--wins", "2",
                     "--draws", "5"},
                    0, "0.94\nfirst-win-draws\t1.88\nexpected-draws\t95.33\n", ""},
        CommandCase{"FeaturedWithoutPity", {"1", "319", "--featured", "50", "--percent", "100"}, 0,
                    "確率99%まで\nfirst-win-draws\t478.50\nexpected-draws\t478.50\n", ""},
        CommandCase{"SureChanceWinsEveryDraw", {"1", "1", "--wins", "3", "--percent", "50"}, 0,
                    "3.00\n", ""},
        CommandCase{"PityWithoutAChance", {"0", "319", "--pity", "300", "--percent", "50"}, 0,
                    "300.00\nwhole-draws\t300.00\nfirst-win-draws\t300.00\n", ""},
        CommandCase{"TargetBelowZeroCostsNothing", {"1", "319", "--percent", "-5", "--cost", "300"},
                    0,
                    "-15.54\nwhole-draws\t0.00\ncost\t0.00\nwhole-cost\t0.00\n"
                    "first-win-draws\t319.00\nfirst-win-cost\t95700.00\n",
                    ""},
        CommandCase{"NoNegativeZeroCost", {"1", "319", "--draws", "0", "--cost", "-0"}, 0,
                    "0.00\ncost\t0.00\nfirst-win-draws\t319.00\nfirst-win-cost\t0.00\n", ""},
        CommandCase{"TwoWinsTarget", {"1", "319", "--wins=2", "--percent", "50"}, 0, "535.05\n", ""},
        CommandCase{"OneWinIsTheCalculator", {"1", "319", "--wins", "1", "--draws", "319"}, 0,
                    "63.27\n", ""},
        CommandCase{"TwoWinsUnreachable", {"1", "319", "--wins", "2", "--percent", "100"}, 0,
                    "確率99%まで\n", ""},
        CommandCase{"CostOfATarget",
                    {"1", "319", "--percent", "90", "--cost", "300"},
                    0,
                    "733.37\nwhole-draws\t734.00\ncost\t220011.82\nwhole-cost\t220200.00\n"
                    "first-win-draws\t319.00\nfirst-win-cost\t95700.00\n",
                    ""},
        CommandCase{"CostOfDraws",
                    {"1", "319", "--draws", "319", "--cost", "1.5"},
                    0,
                    "63.27\ncost\t478.50\nfirst-win-draws\t319.00\nfirst-win-cost\t478.50\n",
                    ""},
        CommandCase{"PityCapsTheDraws",
                    {"1", "319", "--percent", "90", "--pity", "300"},
                    0,
                    "300.00\nwhole-draws\t300.00\nfirst-win-draws\t194.63\n",
                    ""},
        CommandCase{"PityReachesAHundred", {"1", "319", "--percent", "100", "--pity", "300"}, 0,
                    "300.00\nwhole-draws\t300.00\nfirst-win-draws\t194.63\n", ""},
        CommandCase{"UnreachableWithCostHasNoCost",
                    {"1", "319", "--percent", "100", "--cost", "300"},
                    0,
                    "確率99%まで\nfirst-win-draws\t319.00\nfirst-win-cost\t95700.00\n",
                    ""},
        CommandCase{"WinsNotWhole", {"1", "319", "--wins", "1.5", "--draws", "9"}, 2, "",
                    "--wins is not a whole number from 1 to 100000: '1.5'"},
        CommandCase{"WinsTooMany", {"1", "319", "--wins", "100001", "--draws", "9"}, 2, "",
                    "--wins is not a whole number"},
        CommandCase{"WinsEmpty", {"1", "319", "--wins=", "--draws", "9"}, 2, "",
                    "option '--wins' needs a value"},
        CommandCase{"PityZero", {"1", "319", "--pity", "0", "--draws", "9"}, 2, "",
                    "--pity is not a whole number of draws"},
        CommandCase{"CostNegative", {"1", "319", "--cost=-1", "--draws", "9"}, 2, "",
                    "--cost is not a price of 0 or more: '-1'"},
        CommandCase{"CostNotANumber", {"1", "319", "--cost", "3 yen", "--draws", "9"}, 2, "",
                    "--cost is not a price"},
        CommandCase{"PityWithWins", {"1", "319", "--pity", "300", "--wins", "2", "--draws", "9"},
                    0, "0.03\nfirst-win-draws\t194.63\nexpected-draws\t389.26\n", ""},
        CommandCase{"BatchTakesNoPlanOptions", {"--batch", "--wins", "2"}, 2, "",
                    "as fields 5 to 7"},
        CommandCase{"PityAbove2To53IsNotRounded",
                    {"1", "319", "--pity", "9007199254740993", "--draws", "3"}, 2, "",
                    "--pity is above 9007199254740992 (2^53)"},
        CommandCase{"SoftPityNotWhole",
                    {"1", "319", "--soft-pity", "2.5", "--soft-step", "3", "--draws", "3"}, 2, "",
                    "--soft-pity is not a whole number of draws from 1 up: '2.5'"},
        CommandCase{"SoftPityNeedsItsStep", {"1", "319", "--soft-pity", "2", "--draws", "3"}, 2,
                    "", "--soft-pity needs --soft-step"},
        CommandCase{"SoftStepNeedsItsPity", {"1", "319", "--soft-step", "2", "--draws", "3"}, 2,
                    "", "--soft-step needs --soft-pity"},
        CommandCase{"SoftStepAboveAHundred",
                    {"1", "319", "--soft-pity", "2", "--soft-step", "101", "--draws", "3"}, 2, "",
                    "--soft-step is not a number of percentage points from 0 to 100: '101'"},
        CommandCase{"CurrentNotWhole", {"1", "319", "--current", "-1", "--draws", "3"}, 2, "",
                    "--current is not a whole number of draws from 0 up: '-1'"},
        CommandCase{"CurrentAtThePity",
                    {"1", "319", "--pity", "300", "--current", "300", "--draws", "3"}, 2, "",
                    "--current is at or past the hard pity: give fewer draws than --pity (300)"},
        CommandCase{"CurrentAbove2To53",
                    {"1", "319", "--current", "99999999999999999", "--draws", "3"}, 2, "",
                    "--current is above 9007199254740992 (2^53)"},
        CommandCase{"FeaturedAboveAHundred", {"1", "319", "--featured", "100.5", "--draws", "3"},
                    2, "", "--featured is not a share in percent from 0 to 100: '100.5'"},
        CommandCase{"FeaturedEmpty", {"1", "319", "--featured=", "--draws", "3"}, 2, "",
                    "option '--featured' needs a value"},
        CommandCase{"GuaranteedNeedsAShare", {"1", "319", "--guaranteed", "--draws", "3"}, 2, "",
                    "--guaranteed needs --featured"},
        CommandCase{"GuaranteedTakesNoValue",
                    {"1", "319", "--featured", "50", "--guaranteed=1", "--draws", "3"}, 2, "",
                    "option '--guaranteed' takes no value"},
        CommandCase{"ChanceAboveOneWithWins", {"3", "2", "--wins", "2", "--draws", "3"}, 2, "",
                    "NUMERATOR/DENOMINATOR is not a chance from 0 to 1"},
        CommandCase{"NoChanceWithAPity", {"1", "0", "--pity", "3", "--draws", "3"}, 2, "",
                    "'1/0'"},
        CommandCase{"ChanceOutsideOneWinAloneIsTheCalculators", {"3", "2", "--draws", "3"}, 0,
                    "112.50\n", ""},
        CommandCase{"PlanTooLong", {"1", "319", "--pity", "100000000", "--wins", "2", "--draws",
                    "3"}, 2, "", "this plan is too long to work out exactly"},
        CommandCase{"BatchRulesAreChecked", {"--batch", "--featured", "x"}, 2, "",
                    "--featured is not a share in percent"},
        CommandCase{"PlotToOutputGoesAlone", {"1", "319", "--plot", "-", "--table"}, 2, "",
                    "--plot - writes the picture to standard output"},
        CommandCase{"PlotNeedsAChance", {"--plot", "x.svg"}, 2, "", "missing NUMERATOR"},
        CommandCase{"NothingToPlot", {"0", "319", "--plot", "-"}, 1, "",
                    "nothing to plot"}),
    NameOf);

// --plot FILE writes the picture through the console and prints what else was asked.
TEST(CalcCommandPlotTest, WritesTheFileAndTheAnswer) {
  // This test goes through the console entry point because RunCalcCommand returns only streams and
  // a status, while the console also keeps the files that were written.
  StringConsole console("");
  // The vector holds views, not strings. That is sound here because they refer to string literals,
  // which live as long as the program; views of temporary strings would dangle before the call.
  const std::vector<std::string_view> args = {"1", "319", "--wins", "2", "--plot", "curve.svg",
                                              "--draws", "1000"};
  EXPECT_EQ(RunVarnodelCalc(args, HeadingLanguage::kEnglish, console), kExitOk);
  // The answer is the same as without --plot, and nothing of the picture leaks into it. It is the
  // chance of at least two wins: with q = 318/319, 1 - q^1000 - 1000 * (1/319) * q^999 is about 1
  // - 0.0433 - 0.1362, which gives 82.06.
  EXPECT_EQ(console.out(), "82.06\n");
  // ASSERT ends the test here if the count is wrong; with EXPECT the lines below would go on to
  // index an empty list.
  ASSERT_EQ(console.files().size(), 1u);
  EXPECT_EQ(console.files()[0].first, "curve.svg");
  // The picture in the file must be byte for byte what "--plot -" sends to the output. The second
  // run leaves out --draws, so this also fixes that the requested number of draws has no influence
  // on the curve.
  EXPECT_EQ(console.files()[0].second,
            RunCalcCommand(std::vector<std::string>{"1", "319", "--wins", "2", "--plot", "-"}).out);
  // Comparing two runs proves only that they agree, which two empty or equally truncated pictures
  // would also do. The closing tag with its newline shows that the picture is complete.
  EXPECT_TRUE(console.files()[0].second.ends_with("</svg>\n"));
}

// A file that cannot be written is a failed write, never a success.
TEST(CalcCommandPlotTest, AFileThatCannotBeWrittenFails) {
  StringConsole console("");
  // From here on the console refuses to write files and gives this text as the reason, so the
  // failure does not depend on the rights or the disk of the machine that runs the test.
  console.FailFiles("Permission denied");
  const std::vector<std::string_view> args = {"1", "319", "--plot", "/x.svg", "--draws", "1"};
  // A failed write has its own status, distinct from success, so a script can tell that the
  // picture is not there even though the request itself was valid.
  EXPECT_EQ(RunVarnodelCalc(args, HeadingLanguage::kEnglish, console), kExitWriteFailed);
  // The answer for --draws 1 could have been computed, but it is withheld: a failed picture leaves
  // the output empty, so no partial result is left for a reader to take as complete.
  EXPECT_EQ(console.out(), "");
  // Here the whole error text is compared, not a fragment: one line with the program's name, the
  // file and the console's reason, and no usage text after it.
  EXPECT_EQ(console.err(), "varnodel-calc: cannot write /x.svg: Permission denied\n");
}

// A file name longer than what is passed on would name another file: it is refused.
TEST(CalcCommandPlotTest, RefusesAFileNameItCannotHoldWhole) {
  // The name has exactly kArgumentBytesRead bytes, the shortest length this test expects to be
  // refused, so the limit itself already counts as too long. The parentheses matter: with braces
  // the two values would be taken as a list of characters.
  const std::string name(kArgumentBytesRead, 'a');
  // Both spellings are tried because the name starts at a different place in each: it is an
  // argument of its own in the first and follows "--plot=" in the second. The limit has to apply
  // to the name in both.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"1", "319", "--plot", name},
        std::vector<std::string>{"1", "319", "--plot=" + name}}) {
    const CalcCommandResult result = RunCalcCommand(args);
    EXPECT_EQ(result.exitStatus, kExitUsage);
    // The message must name the cause. The status alone would not show it, since other refused
    // requests end with the usage status as well.
    EXPECT_NE(result.err.find("the file name of --plot is too long"), std::string::npos);
  }
}

// The table with a plan: its lines and its extra columns.
TEST(CalcCommandPlannerTableTest, NamesThePlanAndAddsTheCostColumns) {
  // Two wins and a price together make the plan. The first lines of the table name both, but the
  // expected draws and cost are those of the first win: 319 draws at 300 each make 95700.00,
  // whatever --wins asks for.
  const CalcCommandResult result = RunCalcCommand(
      std::vector<std::string>{"1", "319", "--table", "--wins", "2", "--cost", "300"});
  EXPECT_EQ(result.exitStatus, kExitOk);
  EXPECT_TRUE(result.out.starts_with("Chance per draw: 1/319\nAt least 2 wins\nCost per draw: 300\n"
                                     "Expected draws to the first win: 319.00\n"
                                     "Expected cost to the first win: 95700.00\n\n"))
      << result.out;
  // The plain cost comes from the unrounded number of draws and the whole cost from the number
  // rounded up. For 10 percent, 50964.82 / 300 is 169.8827, printed as 169.88, and 170 * 300 is
  // 51000.00. Multiplying the printed 169.88 would give 50964.00, so the rounding must come last.
  EXPECT_NE(result.out.find("percent    draws  whole draws       cost  whole cost\n"
                            "     10   169.88       170.00   50964.82    51000.00\n"),
            std::string::npos)
      << result.out;
  // In the second half the draws are given, not computed, so there are no whole-number columns,
  // just the cost: 159.5 * 300 = 47850.00. The 9.00 percent is for two wins; a single win has
  // 39.39 after the same draws.
  EXPECT_NE(result.out.find("draws  percent       cost\n159.5     9.00   47850.00\n"),
            std::string::npos)
      << result.out;
  // This run has a price but no --wins, which shows that the cost columns depend on --cost alone.
  // Its chances are those of a single win, as in the plain table.
  const CalcCommandResult tsv = RunCalcCommand(std::vector<std::string>{
      "1", "319", "--table", "--format=tsv", "--cost", "300", "--percent", "80"});
  // The three new columns are appended after the existing ones, so a reader that takes the first
  // three by position still finds them. Here 33.56 is rounded up to 34.00, and 34 * 300 gives
  // 10200.00.
  EXPECT_TRUE(tsv.out.starts_with("draws\tpercent\tcomputed\twhole draws\tcost\twhole cost\n"
                                  "33.56\t10\tdraws\t34.00\t10067.19\t10200.00\n"))
      << tsv.out;
  // A row whose percentage was computed keeps empty cells for the whole draws and the whole cost,
  // so it has six columns like the header. The leading newline in the pattern makes sure that
  // 159.5 starts a row.
  EXPECT_NE(tsv.out.find("\n159.5\t39.39\tpercent\t\t47850.00\t\n"), std::string::npos);
  // Without a plan the table is the calculator's, as before.
  EXPECT_EQ(RunCalcCommand(std::vector<std::string>{"1", "319", "--table", "--wins", "1"}).out,
            RunCalcCommand(std::vector<std::string>{"1", "319", "--table"}).out);
}

// Help is answered wherever it stands and whatever else is missing: "1 319 --help" has neither
// --draws nor --percent, and "--batch -h" does not start a batch. It succeeds with an empty error
// stream, unlike the usage text shown after a mistake, which goes to standard error with status 2.
TEST(CalcCommandHelpTest, PrintsUsageOnStdout) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"1", "319", "--help"},
        std::vector<std::string>{"-h"}, std::vector<std::string>{"--batch", "-h"}}) {
    SCOPED_TRACE(args.size());
    const CalcCommandResult result = RunCalcCommand(args);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    // The first usage line is fixed to the start of the output, so nothing may be printed before
    // it. The other texts are only searched for and may move within the help.
    EXPECT_TRUE(result.out.starts_with("Usage: varnodel-calc NUMERATOR DENOMINATOR --draws R\n"))
        << result.out;
    EXPECT_NE(result.out.find("varnodel-calc NUMERATOR DENOMINATOR --percent P"),
              std::string::npos);
    EXPECT_NE(result.out.find("Example: varnodel-calc 1 319 --draws 319"), std::string::npos);
  }
}

// However long an unknown option, the message names only its start.
TEST(CalcCommandLongArgumentTest, MessageStaysShort) {
  // Each 'x' is printed as it is, one byte for one byte, so an echo of the full name would make
  // the message at least 131000 bytes long.
  const CalcCommandResult result =
      RunCalcCommand(std::vector<std::string>{"--" + std::string(131000, 'x')});
  EXPECT_EQ(result.exitStatus, kExitUsage);
  // The bound allows for the part of the name that is echoed plus 1000 bytes for the words around
  // it. Longer fixed text in the message would use up that margin.
  EXPECT_LT(result.err.size(), kArgumentBytesRead + 1000);
}

// Every option and every exit status is in the help.
TEST(CalcCommandHelpTest, NamesEveryOptionAndExitStatus) {
  // The help is produced once and then searched for each part; a missing one is reported by its
  // text, and the loop goes on to list the others too.
  const CalcCommandResult result = RunCalcCommand(std::vector<std::string>{"--help"});
  // The statuses are searched for as a newline, two blanks, the digit and two blanks, so that a
  // digit elsewhere in the help does not count as a match. A new option or status has to be added
  // to this list by hand, as nothing here derives it from the code. Status 5 is looked for in the
  // test of the platforms below.
  for (const char* part :
       {"--draws R", "--percent P", "--table", "--format=FORMAT", "'tsv'", "--batch",
        "--line-buffered", "--strict", "--wins K", "--pity N", "--cost C", "--plot FILE",
        "-h, --help", "--version", "Exit status:", "\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ",
        "\n  4  standard output, or the file of --plot, could not be written"}) {
    EXPECT_NE(result.out.find(part), std::string::npos) << part;
  }
}

// The help of each platform speaks of its own shells: on Windows, cmd and PowerShell and no
// signal; elsewhere a pipe's SIGPIPE, as it really happens. In both languages.
TEST(CalcCommandHelpTest, SpeaksOfThePlatformsShells) {
  // One combination of platform and language, with the texts its help must contain and those it
  // must not. A null translator leaves the help in English.
  struct Case {
    const char* name;
    HelpPlatform platform;
    MessageTranslator translator;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // Shared by both Windows rows as the texts that must be absent. 141 is the status a shell
  // reports for a process ended by SIGPIPE, 128 + 13, and means nothing in cmd or PowerShell.
  const std::vector<std::string> posixOnly = {"| head -1", "SIGPIPE", "141", "printf"};
  // The doubled backslashes stand for a real backslash and t in the help, because it is the user's
  // printf that turns them into tabs; PowerShell writes `t instead. Both examples send the same
  // batch line: numerator 1, denominator 319, an empty field for the draws and 50 percent. The
  // Japanese rows also prove the translation took effect, either by the absence of "Exit status:"
  // or by looking for the commands alone.
  for (const Case& c : {
           Case{"Posix",
                HelpPlatform::kPosix,
                nullptr,
                {"printf '1\\t319\\t\\t50\\n' | varnodel-calc --batch", "SIGPIPE",
                 "varnodel-calc 1 319 --table | head -1 gives 0", "\n  5  "},
                {"PowerShell"}},
           Case{"PosixJapanese",
                HelpPlatform::kPosix,
                BuiltInJapanese,
                {"printf '1\\t319\\t\\t50\\n' | varnodel-calc --batch", "SIGPIPE",
                 "varnodel-calc 1 319 --table | head -1", "\n  5  "},
                {"PowerShell", "Exit status:"}},
           Case{"Windows",
                HelpPlatform::kWindows,
                nullptr,
                {"Examples in cmd:", "varnodel-calc --batch < requests.txt",
                 "Examples in PowerShell:", "\"1`t319`t`t50\" | varnodel-calc --batch",
                 "a pipe whose reader has gone)", "\n  5  "},
                posixOnly},
           Case{"WindowsJapanese",
                HelpPlatform::kWindows,
                BuiltInJapanese,
                {"cmd", "varnodel-calc --batch < requests.txt", "PowerShell",
                 "\"1`t319`t`t50\" | varnodel-calc --batch", "\n  5  "},
                posixOnly},
       }) {
    SCOPED_TRACE(c.name);
    // The translator is set for the whole process, not for this console, so it has to be in place
    // before the command builds its help.
    SetMessageTranslator(c.translator);
    StringConsole console("");
    // The platform is taken from the console, so the help for Windows can be checked on any host
    // and the other way round.
    console.SetPlatform(c.platform);
    const std::string_view args[] = {"--help"};
    // The heading language stays English in the Japanese rows as well. It governs the headings of
    // tables; the language of the help comes from the translator alone, and passing a fixed value
    // here keeps the two apart.
    EXPECT_EQ(RunVarnodelCalc(args, HeadingLanguage::kEnglish, console), kExitOk);
    // Back to English before the results are examined. Left in place, the Japanese translator
    // would also change the messages of later tests in this process, which expect English text.
    SetMessageTranslator(nullptr);
    for (const std::string& part : c.present) {
      EXPECT_NE(console.out().find(part), std::string::npos) << part;
    }
    // A text from the wrong platform would not make the searches above fail, so its absence needs
    // a check of its own.
    for (const std::string& part : c.absent) {
      EXPECT_EQ(console.out().find(part), std::string::npos) << part;
    }
  }
}

// The values of LC_ALL, LC_MESSAGES and LANG for one lookup, with the language expected from them.
// A null pointer stands for a variable that is not set, which is also how getenv reports it.
// Passing them as values keeps the test independent of the environment it runs in.
struct LocaleCase {
  const char* name;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  HeadingLanguage language;
};

// The variables are asked in the order LC_ALL, LC_MESSAGES, LANG, and the first one that is
// neither null nor empty settles the language, even if it is not Japanese: with LC_MESSAGES "C", a
// Japanese LANG is no longer looked at. The region and the encoding have no influence, so "ja",
// "ja_JP.UTF-8" and "ja_JP.eucJP" all give Japanese, and a language without headings of its own,
// such as German, gives English.
TEST(HeadingLanguageTest, FirstSetLocaleVariableDecides) {
  using enum HeadingLanguage;
  for (const LocaleCase& c : {
           LocaleCase{"NoneSet", nullptr, nullptr, nullptr, kEnglish},
           LocaleCase{"Lang", nullptr, nullptr, "ja_JP.UTF-8", kJapanese},
           LocaleCase{"LangBare", nullptr, nullptr, "ja", kJapanese},
           LocaleCase{"Messages", nullptr, "ja_JP.UTF-8", "en_US.UTF-8", kJapanese},
           LocaleCase{"MessagesOverLang", nullptr, "C", "ja_JP.UTF-8", kEnglish},
           LocaleCase{"AllOverEverything", "en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", kEnglish},
           LocaleCase{"All", "ja_JP.eucJP", nullptr, "C", kJapanese},
           LocaleCase{"EmptyIsUnset", "", "", "ja_JP.UTF-8", kJapanese},
           LocaleCase{"OtherLanguage", nullptr, nullptr, "de_DE.UTF-8", kEnglish},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HeadingLanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.language);
  }
}

// The draws texts of the table read back as the very number they were made from.
TEST(DrawsTextTest, ReadsBackAsTheSameNumber) {
  // The values are picked for what a short decimal text would lose: 0.1 * 3 differs from 0.3 in
  // its last bit and needs 17 digits, 5e-324 is the smallest double above zero, and
  // 1.7976931348623157e308 is the largest. The last two products overflow to plus and minus
  // infinity, so these also need a text that the scanner understands.
  for (const double value :
       {159.5, 319.0, 0.0, -0.0, 0.1 * 3, -1595.0, 5e-324, 1e300 * 3, 1.7976931348623157e308,
        123456789012345678.0, 1e300 * 1e300, -1e300 * 1e300}) {
    SCOPED_TRACE(value);
    const std::string text = DrawsText(value);
    const NumberScan scan = ScanNumber(text);
    // The scanner stops at the first character it cannot use, so a value could be right although
    // part of the text was left over. The whole text has to be consumed.
    EXPECT_EQ(scan.consumed, text.size()) << text;
    // The bits are compared instead of the values because 0.0 == -0.0 is true, and a lost minus
    // sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(scan.value), std::bit_cast<std::uint64_t>(value))
        << text;
  }
}

// The text table for a person: the numbers right-aligned under their headings, a full-width
// character counted as two columns.
TEST(MilestoneTableTest, TextInBothLanguages) {
  const CalcCommandResult english = RunCalcCommand(std::vector<std::string>{"1", "319", "--table"});
  EXPECT_EQ(english.exitStatus, 0);
  // The full text is compared, so widths and blank lines count. The first half has nine fixed
  // percentages. The second has 0.5, 1, 2, 3 and 5 times the denominator, which for 319 gives
  // 159.5 up to 1595. A column is as wide as its widest entry: the draws above take 7 columns
  // because of 1466.75, while below the heading of 5 characters decides.
  EXPECT_EQ(english.out,
            "Chance per draw: 1/319\n"
            "\n"
            "Draws needed to reach a winning percentage\n"
            "percent    draws\n"
            "     10    33.56\n"
            "     25    91.63\n"
            "     50   220.77\n"
            "  63.21   318.48\n"
            "     75   441.53\n"
            "     90   733.37\n"
            "     95   954.14\n"
            "     99  1466.75\n"
            "   99.9  2200.12\n"
            "\n"
            "Winning percentage after a number of draws\n"
            "draws  percent\n"
            "159.5    39.39\n"
            "  319    63.27\n"
            "  638    86.51\n"
            "  957    95.04\n"
            " 1595    99.33\n");
  // In a table --draws and --percent do not compete: each adds a row at the end of its half. The
  // tab inside the draws ends the number, so 1 is computed, while the text is shown as typed with
  // the tab escaped.
  const CalcCommandResult japanese = RunCalcCommand(
      std::vector<std::string>{"1", "4", "--table", "--percent", "100", "--draws=1\t2"},
      HeadingLanguage::kJapanese);
  EXPECT_EQ(japanese.exitStatus, 0);
  // Widths count a full-width character as two columns. 確率99%まで takes 4 + 3 + 4 = 11, one more
  // than the heading 繰返し回数 with its 10, so the numbers in that column are aligned to 11. The row
  // for 100 percent holds this message in place of a number. In the last row 1\x092 takes 6
  // columns and is padded to 10, and one draw at 1/4 gives 25.00.
  EXPECT_EQ(japanese.out,
            "1回の確率: 1/4\n"
            "\n"
            "当選確率に届く繰返し回数\n"
            "当選確率（％）   繰返し回数\n"
            "            10         0.37\n"
            "            25         1.00\n"
            "            50         2.41\n"
            "         63.21         3.48\n"
            "            75         4.82\n"
            "            90         8.00\n"
            "            95        10.41\n"
            "            99        16.01\n"
            "          99.9        24.01\n"
            "           100  確率99%まで\n"
            "\n"
            "繰返し回数ごとの当選確率\n"
            "繰返し回数  当選確率（％）\n"
            "         2           43.75\n"
            "         4           68.36\n"
            "         8           89.99\n"
            "        12           96.83\n"
            "        20           99.68\n"
            "    1\\x092           25.00\n");
}

// The form for programs has one header, no titles and no blank line between the halves. The third
// column tells which of the other two was computed, which replaces the split into two tables.
TEST(MilestoneTableTest, TsvHasOneHeaderAndThreeColumnsPerRow) {
  for (const HeadingLanguage language : {HeadingLanguage::kEnglish, HeadingLanguage::kJapanese}) {
    const CalcCommandResult result = RunCalcCommand(
        std::vector<std::string>{"1", "319", "--table", "--format=tsv", "--draws", "1\t2"},
        language);
    EXPECT_EQ(result.exitStatus, 0);
    // Only the header follows the language. The words draws and percent in the third column are
    // the same in both, as the row checks below use one text for the two runs.
    const std::string header = language == HeadingLanguage::kEnglish
                                   ? "draws\tpercent\tcomputed\n"
                                   : "繰返し回数\t当選確率\t計算した欄\n";
    EXPECT_TRUE(result.out.starts_with(header + "33.56\t10\tdraws\n")) << result.out;
    // The row for the --draws option comes last, after the five fixed ones. One draw at 1/319 is
    // 0.3135 percent, printed as 0.31.
    EXPECT_TRUE(result.out.ends_with("1595\t99.33\tpercent\n1\\x092\t0.31\tpercent\n"))
        << result.out;
    // One header, nine fixed percentages, and six rows of draws: the five multiples of the
    // denominator and the one from --draws. Without that option there would be 15 lines.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1 + 9 + 6);
    // Two tabs per line make 32. The tab typed inside "1\t2" would be the 33rd if it were written
    // raw, and would split its row into four columns.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\t'), 2 * (1 + 9 + 6));
  }
}

}  // namespace
