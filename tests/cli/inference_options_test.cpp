/*
 * Runs the calculator's command with --infer and --interval and checks its output, message and
 * exit status. Two tables of cases feed one parameterized test: each row's arguments go through
 * RunCalcCommand, and the result is held against the row. The --infer rows weigh named settings by
 * the hits seen, and the --interval rows bound a single chance from K hits in N draws. Two plain
 * tests cover --help and --version beside these options, and how AsksForInference tells such
 * command lines from the calculator's own.
 */
#include "cli/inference_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/string_console.h"
#include "tests/cli/command_case.h"

namespace {

// Both tables below use this one fixture. Their prefixes, Inference and Interval, keep the test
// names apart, so HitsAboveDraws can stand in both; within one table a name must be unique and
// hold only letters, digits and underscores.
class InferenceCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(InferenceCommandTest, Answers) {
  const CommandCase& c = GetParam();
  const CalcCommandResult result = RunCalcCommand(c.args);
  ExpectAnswerOfTheCase(result, c);
  // Status 2 is a refused command line, whose message must also point to --help.
  // NoSettingCanGiveIt ends with 1 instead: its arguments are well formed but its hits are
  // impossible, so the hint is not asked of it.
  if (c.exitStatus == 2) {
    EXPECT_NE(result.err.find("Try 'varnodel-calc --help'"), std::string::npos) << result.err;
  }
}

// Six settings of BIG and REG.
const std::vector<std::string> kSixSettings = {
    "--setting", "1:1/287.4,1/431.2", "--setting", "2:1/278.1,1/390.1",
    "--setting", "3:1/269.7,1/341.3", "--setting", "4:1/259.0,1/299.3",
    "--setting", "5:1/248.2,1/268.6", "--setting", "6:1/240.9,1/240.9"};

// Takes the head by value and appends the shared settings to that copy. They come last whatever
// the head holds, so two rows can vary the order and form of the other options and expect the same
// answer.
std::vector<std::string> Infer(std::vector<std::string> head) {
  head.insert(head.end(), kSixSettings.begin(), kSixSettings.end());
  return head;
}

// Shares are in percent. With no --prior the settings weigh the same, so the hits alone decide: at
// setting 3, 3000 draws give about 11.1 and 8.8 hits on average (3000/269.7 and 3000/341.3), near
// the 12 and 9 seen, and it gets the largest share. Each share is rounded by itself, so the six
// add up to 99.99, not 100.
const char kSixAnswer[] =
    "1\t14.13\n2\t17.52\n3\t20.07\n4\t19.57\n5\t16.59\n6\t12.11\nmost-likely\t3\n";

// In Prior, 0 hits in 0 draws fit both settings equally, so the weights 1,3 alone give 25 and 75.
// In NamesKeptAsGiven, 1 hit in 100 draws has a chance of about 0.2707 at 1/50 and 0.3697 at
// 1/100, and 0.2707/0.6404 is 42.26 percent; its a:b shows that a setting is split at the last
// colon. Draws may be written 3e3, which is whole, but not 1e-3. Hits 6,5 fail because 11 exceeds
// 10, and chances 1/2,2/3 because they add up to 7/6.
INSTANTIATE_TEST_SUITE_P(
    Inference, InferenceCommandTest,
    ::testing::Values(
        CommandCase{"SixSettings", Infer({"--infer", "--draws", "3000", "--hits", "12,9"}), 0,
                      kSixAnswer, ""},
        // Options in any order, "=" forms, and the settings before --hits.
        CommandCase{"SixSettingsOtherOrder", Infer({"--hits=12,9", "--draws=3e3", "--infer"}), 0,
                      kSixAnswer, ""},
        CommandCase{"NamesKeptAsGiven",
                      {"--infer", "--draws", "100", "--hits", "1", "--setting", "設定1:1/50",
                       "--setting", "a:b:1/100"},
                      0,
                      "設定1\t42.26\na:b\t57.74\nmost-likely\ta:b\n",
                      ""},
        CommandCase{"Prior",
                      {"--infer", "--draws", "0", "--hits", "0", "--setting", "a:1/2", "--setting",
                       "b:1/3", "--prior", "1,3"},
                      0,
                      "a\t25.00\nb\t75.00\nmost-likely\tb\n",
                      ""},
        CommandCase{"NoSettingCanGiveIt",
                      {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:0/1"},
                      1,
                      "",
                      "no setting of a weight above 0 can give these hits"},
        CommandCase{"HitsNotWhole",
                      {"--infer", "--draws", "10", "--hits", "1.5", "--setting", "a:1/2"},
                      2,
                      "",
                      "--hits: '1.5' is not a whole number of hits"},
        CommandCase{"DrawsNotACount",
                      {"--infer", "--draws", "-3", "--hits", "1", "--setting", "a:1/2"},
                      2,
                      "",
                      "--draws: '-3' is not a whole number of draws"},
        CommandCase{"DrawsNotWhole",
                      {"--infer", "--draws", "1e-3", "--hits", "0", "--setting", "a:1/2"},
                      2,
                      "",
                      "--draws: '1e-3' is not a whole number of draws"},
        CommandCase{"HitsAboveDraws",
                      {"--infer", "--draws", "10", "--hits", "6,5", "--setting", "a:1/4,1/4"},
                      2,
                      "",
                      "the hits (6,5) add up to more than the draws (10)"},
        CommandCase{"ChancesPastOne",
                      {"--infer", "--draws", "10", "--hits", "1,1", "--setting", "a:1/2,2/3"},
                      2,
                      "",
                      "--setting 'a:1/2,2/3': the chances add up to more than 1"},
        CommandCase{"ChanceAboveOne",
                      {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:3/2"},
                      2,
                      "",
                      "'3/2' is not a chance n/d"},
        CommandCase{"ChanceNotAFraction",
                      {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:0.1"},
                      2,
                      "",
                      "'0.1' is not a chance n/d"},
        CommandCase{"ChancesForAnotherNumberOfKinds",
                      {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:1/2,1/3"},
                      2,
                      "",
                      "2 chances, not one for each of the 1 kinds of --hits"},
        CommandCase{"NoName",
                      {"--infer", "--draws", "10", "--hits", "1", "--setting", ":1/2"},
                      2,
                      "",
                      "is not NAME:n/d"},
        CommandCase{
            "NameTwice",
            {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:1/2", "--setting", "a:1/3"},
            2,
            "",
            "the name 'a' is given twice"},
        CommandCase{"NameWithATab",
                      {"--infer", "--draws", "10", "--hits", "1", "--setting", "a\tb:1/2"},
                      2,
                      "",
                      "a name holds no control characters"},
        CommandCase{
            "PriorOfTheWrongLength",
            {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:1/2", "--prior", "1,2"},
            2,
            "",
            "--prior: 2 weights for 1 settings"},
        CommandCase{
            "PriorAllZero",
            {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:1/2", "--prior", "0"},
            2,
            "",
            "--prior: every weight is 0"},
        CommandCase{
            "PriorNotAWeight",
            {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:1/2", "--prior", "x"},
            2,
            "",
            "--prior: 'x' is not a weight"},
        CommandCase{"MissingSettings",
                      {"--infer", "--draws", "10", "--hits", "1"},
                      2,
                      "",
                      "--infer needs --draws N"},
        CommandCase{
            "LevelWithInfer",
            {"--infer", "--draws", "10", "--hits", "1", "--setting", "a:1/2", "--level", "90"},
            2,
            "",
            "--level applies to --interval only"},
        CommandCase{"Positionals",
                      {"1", "319", "--infer"},
                      2,
                      "",
                      "--infer and --interval take no NUMERATOR or DENOMINATOR"},
        CommandCase{
            "WithBatch", {"--batch", "--infer"}, 2, "", "it cannot go with --infer or --interval"},
        CommandCase{"WithTable",
                      {"--interval", "1/2", "--table"},
                      2,
                      "",
                      "option '--table' cannot go with --infer or --interval"},
        CommandCase{"Unknown", {"--interval", "1/2", "--frob"}, 2, "", "unknown option '--frob'"},
        CommandCase{"Both",
                      {"--interval", "1/2", "--infer"},
                      2,
                      "",
                      "give --infer or --interval, not both"},
        CommandCase{"TooLong",
                      {"--interval", "1/2", "--setting=" + std::string(5000, 'a') + ":1/2"},
                      2,
                      "",
                      "argument 3 is too long"}),
    NameOf);

// Without --level the interval is two-sided at 95 percent, leaving 2.5 percent at each end. In
// NoHits the upper chance p solves (1-p)^1500 = 0.025, so p is about 0.002456, or 1/407.13, while
// the lower chance is 0 and prints as 1/inf. In EveryDrawHit the lower chance is 0.025^(1/1500),
// about 0.9975, which rounds to 1/1.00. Level 99 widens the 2/1500 interval at both ends. Levels 0
// and 100 are both refused, so the range leaves out its ends.
INSTANTIATE_TEST_SUITE_P(
    Interval, InferenceCommandTest,
    ::testing::Values(
        CommandCase{
            "TwoIn1500", {"--interval", "2/1500"}, 0, "lower\t1/6191.43\nupper\t1/207.98\n", ""},
        CommandCase{"NoHits", {"--interval=0/1500"}, 0, "lower\t1/inf\nupper\t1/407.13\n", ""},
        CommandCase{
            "EveryDrawHit", {"--interval", "1500/1500"}, 0, "lower\t1/1.00\nupper\t1/1.00\n", ""},
        CommandCase{"Level",
                      {"--interval", "2/1500", "--level", "99"},
                      0,
                      "lower\t1/14489.19\nupper\t1/162.14\n",
                      ""},
        CommandCase{"LevelOutside",
                      {"--interval", "2/1500", "--level", "100"},
                      2,
                      "",
                      "--level: '100' is not a level between 0 and 100"},
        CommandCase{"LevelZero",
                      {"--interval", "2/1500", "--level=0"},
                      2,
                      "",
                      "--level: '0' is not a level"},
        CommandCase{"HitsAboveDraws",
                      {"--interval", "3/2"},
                      2,
                      "",
                      "--interval: 3 hits are more than the 2 draws"},
        CommandCase{
            "NoDraws", {"--interval", "0/0"}, 2, "", "--interval: the draws N must be 1 or more"},
        CommandCase{
            "NotWhole", {"--interval", "1.5/10"}, 2, "", "--interval: '1.5/10' is not K/N"},
        CommandCase{"NotAFraction", {"--interval", "10"}, 2, "", "--interval: '10' is not K/N"},
        CommandCase{"WithDraws",
                      {"--interval", "1/10", "--draws", "10"},
                      2,
                      "",
                      "--interval K/N takes no --draws"},
        CommandCase{
            "NotUtf8", {"--interval", "1/1\xff"}, 2, "", "argument 2 is not valid UTF-8"}),
    NameOf);

TEST(InferenceCommand, HelpAndVersionAnswerAtOnce) {
  // The x is not K/N and would be refused by itself, yet --help wins although it comes after it.
  const CalcCommandResult help =
      RunCalcCommand(std::vector<std::string>{"--interval", "x", "--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("  --interval K/N     print the exact"), std::string::npos);
  EXPECT_NE(help.out.find("varnodel-calc --infer --draws N"), std::string::npos);
  // Here --infer lacks its draws, hits and settings, and --version still ends with status 0.
  const CalcCommandResult version =
      RunCalcCommand(std::vector<std::string>{"--infer", "--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_TRUE(version.out.starts_with("varnodel-calc ")) << version.out;
}

// The answer is yes for the "=" form too, but an --infer after a bare "--" does not count, because
// that marker ends the options.
TEST(InferenceCommand, OnlyTheseOptionsAskForIt) {
  const std::vector<std::string_view> interval = {"--interval=1/2"};
  const std::vector<std::string_view> afterEnd = {"1", "--", "--infer"};
  // --draws belongs to the calculator as well as to --infer, so its presence alone must not choose
  // inference.
  const std::vector<std::string_view> calculator = {"1", "319", "--draws", "319"};
  EXPECT_TRUE(AsksForInference(interval));
  EXPECT_FALSE(AsksForInference(afterEnd));
  EXPECT_FALSE(AsksForInference(calculator));
}

}  // namespace
