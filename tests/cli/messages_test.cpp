/*
 * Checks the command's messages at three levels: FillIn putting arguments into a pattern, the
 * built-in Japanese catalogue looked up by English text, and whole runs of the command with and
 * without that catalogue. The translator is state shared by all runs, set through
 * SetMessageTranslator rather than passed to RunCalcCommand, so the Japanese fixture sets it
 * before its test and clears it afterwards.
 */
#include "cli/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/calc_command.h"
#include "cli/string_console.h"

namespace {

struct FillInCase {
  const char* name;
  const char* pattern;
  std::vector<std::string> args;
  const char* expected;
};

void PrintTo(const FillInCase& c, std::ostream* os) { *os << c.name; }

class FillInTest : public ::testing::TestWithParam<FillInCase> {};

TEST_P(FillInTest, FillsTheDirectives) {
  const FillInCase& c = GetParam();
  std::vector<std::string_view> views(c.args.begin(), c.args.end());
  std::string text;
  // FillIn is given a braced list, whose length is fixed when compiling, so each count of
  // arguments needs its own call. The last branch passes exactly two, so a row may hold at most
  // two arguments.
  switch (views.size()) {
    case 0:
      text = FillIn(c.pattern, {});
      break;
    case 1:
      text = FillIn(c.pattern, {views[0]});
      break;
    default:
      text = FillIn(c.pattern, {views[0], views[1]});
      break;
  }
  EXPECT_EQ(text, c.expected);
}

// A plain %s after a numbered directive goes on from that number: in "%2$s %s" it asks for a third
// argument, and a directive without an argument becomes empty text, leaving "b ". A percent sign
// that starts no directive stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Messages, FillInTest,
    ::testing::Values(
        FillInCase{"InOrder", "argument %s (%s) is bad", {"3", "x"}, "argument 3 (x) is bad"},
        FillInCase{"Numbered", "%2$s、%1$s", {"a", "b"}, "b、a"},
        FillInCase{"NumberedThenNext", "%2$s %s", {"a", "b"}, "b "},
        FillInCase{"Percent", "100%% of %s", {"x"}, "100% of x"},
        // An argument's own "%s" is text, not a directive.
        FillInCase{"ArgumentKeptAsItIs", "'%s'", {"%s%%"}, "'%s%%'"},
        FillInCase{"MissingArgument", "%s and %s", {"a"}, "a and "},
        FillInCase{"NoDirective", "確率99%まで", {}, "確率99%まで"},
        FillInCase{"TrailingPercent", "50%", {}, "50%"}),
    [](const auto& row) { return std::string(row.param.name); });

// The catalogue inside the program: Japanese for every text it knows, none for others.
TEST(BuiltInJapaneseTest, TranslatesKnownTextsOnly) {
  EXPECT_STREQ(BuiltInJapanese("not valid UTF-8"), "正しい UTF-8 ではありません");
  EXPECT_STREQ(BuiltInJapanese("line %s: %s"), "%s 行目: %s");
  EXPECT_EQ(BuiltInJapanese("no such text"), nullptr);
  EXPECT_EQ(BuiltInJapanese(""), nullptr);
}

// With the Japanese catalogue, the help, usage errors and batch messages are Japanese and the
// answers stay the same; without a translator, everything is English again.
class JapaneseMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetMessageTranslator(BuiltInJapanese); }
  // GoogleTest runs this even after a failed assertion. Without it, EnglishMessagesTest could
  // still find the Japanese catalogue in place.
  void TearDown() override { SetMessageTranslator(nullptr); }
};

TEST_F(JapaneseMessagesTest, HelpErrorsAndMessagesAreJapanese) {
  const CalcCommandResult help = RunCalcCommand(std::vector<std::string>{"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_TRUE(help.out.starts_with("使い方: varnodel-calc NUMERATOR DENOMINATOR --draws R\n"))
      << help.out;
  EXPECT_NE(help.out.find("\n終了ステータス:\n"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("Exit status"), std::string::npos) << help.out;

  const CalcCommandResult usage = RunCalcCommand(std::vector<std::string>{"1", "--zz"});
  EXPECT_EQ(usage.exitStatus, 2);
  EXPECT_TRUE(usage.err.starts_with("varnodel-calc: 知らないオプション「--zz」です\n使い方: "))
      << usage.err;

  const CalcCommandResult strict =
      RunCalcCommand(std::vector<std::string>{"--strict", "1", "319", "--draws", "1,5"});
  EXPECT_TRUE(
      strict.err.starts_with("varnodel-calc: --strict: --draws の値が数ひとつではありません：「1,5」\n"))
      << strict.err;

  const CalcCommandResult batch = RunCalcCommand(std::vector<std::string>{"--batch"},
                                                 HeadingLanguage::kJapanese, "1\t319\t319\n\xFF\n");
  EXPECT_EQ(batch.exitStatus, 3);
  EXPECT_EQ(batch.out, "percent\t63.27\n\n");
  EXPECT_EQ(batch.err, "varnodel-calc: 2 行目: 正しい UTF-8 ではありません\n");

  const CalcCommandResult answer =
      RunCalcCommand(std::vector<std::string>{"1", "319", "--draws", "319"});
  EXPECT_EQ(answer.out, "63.27\n");
  EXPECT_EQ(answer.err, "");

  // The games' options are refused in Japanese too, naming the option and what it takes.
  for (const auto& [args, start] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"1", "319", "--featured", "101", "--draws", "3"},
            "varnodel-calc: --featuredが 0〜100 の割合（％）ではありません：「101」\n"},
           {{"1", "319", "--pity", "9007199254740993", "--draws", "3"},
            "varnodel-calc: --pityが正確に数えられる最大の回数 9007199254740992（2^53）を超えてい"
            "ます：「9007199254740993」\n"},
           {{"1", "319", "--pity", "90", "--current", "90", "--draws", "3"},
            "varnodel-calc: --current が天井に届いています：--pity（90）より少ない回数を指定して"
            "ください：「90」\n"}}) {
    // The rows sit just past their limits: 101 over 100 percent, 2^53 + 1, the first whole number
    // a double cannot hold, and a --current equal to --pity, which must be lower.
    const CalcCommandResult refused = RunCalcCommand(args);
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_TRUE(refused.err.starts_with(start)) << refused.err;
  }
}

TEST(EnglishMessagesTest, NoTranslatorMeansEnglish) {
  const CalcCommandResult usage = RunCalcCommand(std::vector<std::string>{"1", "--zz"});
  EXPECT_TRUE(usage.err.starts_with("varnodel-calc: unknown option '--zz'\nUsage: ")) << usage.err;
}

}  // namespace
