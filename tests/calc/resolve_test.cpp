#include "calc/resolve.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/planner.h"
#include "calc/probability.h"
#include "res/resource.h"
#include "tests/contract/field_texts.h"

namespace {

struct ResolveCase {
  const char* name;
  std::string numerator, denominator, repetitions, winPercent;
  std::optional<FieldUpdate> update;
};

void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }

CalcFieldTexts TextsOf(const ResolveCase& c) {
  return {c.numerator, c.denominator, c.repetitions, c.winPercent};
}

FieldUpdate Percent(const char* text) { return {CalcField::kWinPercent, text}; }
FieldUpdate Draws(const char* text) { return {CalcField::kRepetitions, text}; }

const std::vector<ResolveCase>& Cases() {
  static const std::vector<ResolveCase> cases = {
      // Forward: the percentage from the draws.
      {"OneRequest", "1", "319", "319", "", Percent("63.27")},
      {"TwoDrawsOfAHalf", "1", "2", "2", "", Percent("75.00")},
      {"OneDrawOfAHalf", "1", "2", "1", "", Percent("50.00")},
      {"FractionalDraws", "3", "10", "2.5", "", Percent("59.00")},
      {"NoDraws", "1", "319", "0", "", Percent("0.00")},
      {"DrawsWinOverPercent", "1", "319", "319", "12.5", Percent("63.27")},
      {"LettersAsDrawsReadAsZero", "1", "319", "abc", "", Percent("0.00")},
      {"BlanksAsDrawsAreFilled", "1", "319", "   ", "50", Percent("0.00")},
      // The program's own message where the draws go is no number of draws; only its exact
      // bytes are the message, anything else the user typed keeps its reading.
      {"UnreachableTextAsDraws", "1", "319", kUnreachableText, "100", Draws(kUnreachableText)},
      {"UnreachableTextWithNewPercent", "1", "319", kUnreachableText, "50", Draws("220.77")},
      {"UnreachableTextWithoutPercent", "1", "319", kUnreachableText, "", std::nullopt},
      {"UnreachableTextWithBlankIsTyped", "1", "319", kUnreachableText + std::string(" "), "100",
       Percent("0.00")},
      {"UnreachableTextCutIsTyped", "1", "319", std::string(kUnreachableText, 6), "100",
       Percent("0.00")},
      {"DExponentNumerator", "1d2", "319", "1", "", Percent("31.35")},
      {"FractionTextNumerator", "1/319", "319", "319", "", Percent("63.27")},
      // Inverse: the draws from the percentage.
      {"HalfChance", "1", "319", "", "50", Draws("220.77")},
      {"NearlyCertain", "1", "319", "", "99.99", Draws("2933.49")},
      {"SeventyFivePercent", "1", "2", "", "75", Draws("2.00")},
      {"NinetyNinePercent", "1", "100", "", "99", Draws("458.21")},
      {"ZeroPercentIsNegativeZero", "1", "319", "", "0", Draws("-0.00")},
      {"FollowUpOfOneRequest", "1", "319", "", "63.27", Draws("319.00")},
      {"HundredPercent", "1", "319", "", "100", Draws(kUnreachableText)},
      {"OverHundredPercent", "1", "319", "", "120", Draws(kUnreachableText)},
      // Outside 0 < n < d nothing is rejected.
      {"ZeroDenominator", "0", "0", "", "5", Draws("nan")},
      {"ZeroNumeratorInverse", "0", "319", "", "50", Draws("-inf")},
      {"ExponentFormForHugeResult", "-1", "1", "309", "", Percent("-1.04e+95")},
      {"NegativeInfinity", "-1", "1", "1e10", "", Percent("-inf")},
      // No update.
      {"NumeratorEmpty", "", "319", "319", "50", std::nullopt},
      {"DenominatorEmpty", "1", "", "319", "50", std::nullopt},
      {"BothEmpty", "", "", "319", "", std::nullopt},
      {"DrawsAndPercentEmpty", "1", "319", "", "", std::nullopt},
  };
  return cases;
}

class ResolveEnterCases : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveEnterCases, GivesTheUpdate) {
  const ResolveCase& c = GetParam();
  const std::optional<FieldUpdate> first = ResolveEnter(TextsOf(c));
  EXPECT_EQ(first, c.update);
  // Each press depends only on the texts: a second press gives the same.
  EXPECT_EQ(ResolveEnter(TextsOf(c)), first);
  // The field it fills is the one FieldPressFills names, and the planner fills the same.
  const std::optional<CalcField> fills = FieldPressFills(TextsOf(c));
  EXPECT_EQ(fills, c.update ? std::optional(c.update->field) : std::nullopt);
  const std::optional<PlanUpdate> planned = ResolvePlan(TextsOf(c), DrawPlan{2, std::nullopt, std::nullopt});
  EXPECT_EQ(planned ? std::optional(planned->field) : std::nullopt, fills);
}

INSTANTIATE_TEST_SUITE_P(Table, ResolveEnterCases, testing::ValuesIn(Cases()),
                         testing::PrintToStringParamName());

// The widest texts the backends' tests check for fit are the calculator's own answers.
TEST(ResolveEnter, WritesTheWidestTextsTheFieldsAreCheckedFor) {
  for (const WrittenFieldText& c : WrittenFieldTexts()) {
    SCOPED_TRACE(c.name);
    const CalcField field = c.id == IDC_REPETITIONS ? CalcField::kRepetitions : CalcField::kWinPercent;
    EXPECT_EQ(ResolveEnter({c.numerator, c.denominator, c.repetitions, c.winPercent}),
              (FieldUpdate{field, c.cp932}));
  }
}

TEST(ResolveEnter, UnreachableTextIsItsCodePageBytes) {
  // 確率99%まで in Shift-JIS.
  EXPECT_EQ(std::string(kUnreachableText), "\x8a\x6d\x97\xa6\x39\x39\x25\x82\xdc\x82\xc5");
}

TEST(ResolveEnter, WritingTheUpdateBackChains) {
  // Forward, then clear the draws and ask back: the written percentage finds the draws again.
  std::string draws = "319";
  std::string percent;
  percent = ResolveEnter({"1", "319", draws, percent})->text;
  EXPECT_EQ(percent, "63.27");
  draws.clear();
  EXPECT_EQ(ResolveEnter({"1", "319", draws, percent})->text, "319.00");
  // Unreachable, then a second press: the message is no number of draws, so the press answers
  // the percentage again and the target stays as the user typed it.
  draws = ResolveEnter({"1", "319", "", "100"})->text;
  EXPECT_EQ(ResolveEnter({"1", "319", draws, "100"}), Draws(kUnreachableText));
  // A reachable target typed over the 100 gets its number of draws in place of the message.
  draws = ResolveEnter({"1", "319", draws, "50"})->text;
  EXPECT_EQ(draws, "220.77");
  EXPECT_EQ(ResolveEnter({"1", "319", draws, "50"}), Percent("50.00"));
}

TEST(Probability, FormulasInTheirOrder) {
  EXPECT_DOUBLE_EQ(WinPercent(1, 2, 2), 75.0);
  EXPECT_TRUE(std::isnan(WinPercent(0, 0, 2)));
  EXPECT_EQ(WinPercent(1, 0, 2), -std::numeric_limits<double>::infinity());
  EXPECT_FALSE(RepetitionsFor(1, 319, 100).has_value());
  EXPECT_FALSE(RepetitionsFor(1, 319, 100.0000001).has_value());
  ASSERT_TRUE(RepetitionsFor(1, 319, 99.9999999).has_value());
  EXPECT_TRUE(std::signbit(*RepetitionsFor(1, 319, 0)));
}

// The window framework sets the C library's locale from the environment; a locale that writes
// decimals with a comma must not change a single digit.
TEST(ResolveEnter, IgnoresTheProcessLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/bootstrap generates it)";
  }
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  for (const ResolveCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResolveEnter(TextsOf(c)), c.update);
  }
  EXPECT_EQ(ResolveEnter({"1", "2", "1,5", ""}), Percent("50.00"));
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
