#include "ui/infer_report.h"

#include <gtest/gtest.h>

#include <string>

// The 設定判別 dialog's texts for its fields, as a table of inputs and what it shows.

namespace {

// The example the dialog starts with: six settings of BIG and REG, 12 and 9 in 3,000 draws.
InferInput Example() {
  InferInput input;
  input.kindNames = {"BIG", "REG", ""};
  const char* odds[6][2] = {{"1/287.4", "1/431.2"}, {"1/278.1", "1/390.1"},
                            {"1/269.7", "1/341.3"}, {"1/259.0", "1/299.3"},
                            {"1/248.2", "1/268.6"}, {"1/240.9", "1/240.9"}};
  static const char* const kNames[6] = {"1", "2", "3", "4", "5", "6"};
  for (std::size_t s = 0; s < 6; ++s) {
    input.settingNames[s] = kNames[s];
    input.odds[s] = {odds[s][0], odds[s][1], ""};
  }
  input.draws = "3000";
  input.hits = {"12", "9", ""};
  return input;
}

TEST(InferReport, TheExampleGivesTheCommandLinesTexts) {
  const InferReport report = MakeInferReport(Example());
  EXPECT_EQ(report.problem, InferProblem::kNone);
  const std::array<std::string, 6> posteriors = {"14.13", "17.52", "20.07",
                                                 "19.57", "16.59", "12.11"};
  EXPECT_EQ(report.posteriors, posteriors);
  EXPECT_NEAR(report.shares[2], 0.2007, 5e-5);
  EXPECT_EQ(report.mostLikely, "3");
  EXPECT_EQ(report.rates[0], "1/250.00");
  EXPECT_EQ(report.lowers[0], "1/483.44");
  EXPECT_EQ(report.uppers[0], "1/143.33");
  EXPECT_EQ(report.rates[1], "1/333.33");
  EXPECT_EQ(report.rates[2], "") << "the third kind is out of use";
}

struct ReportCase {
  const char* name;
  void (*change)(InferInput& input);
  InferProblem problem;
  std::string subject;
};

// One change to the example each, and the first problem it shows; the observed odds show as
// long as the draws and hits are good.
TEST(InferReport, NamesTheFirstProblem) {
  const ReportCase cases[] = {
      {"draws empty", [](InferInput& in) { in.draws = ""; }, InferProblem::kBadDraws, ""},
      {"draws not whole", [](InferInput& in) { in.draws = "30.5"; }, InferProblem::kBadDraws, ""},
      {"hits not a number", [](InferInput& in) { in.hits[1] = "x"; }, InferProblem::kBadHits,
       "REG"},
      {"hits of a kind without a name", [](InferInput& in) { in.hits[2] = "-1"; },
       InferProblem::kBadHits, "\x8e\xed\x97\xde" "3"},
      {"hits past the draws", [](InferInput& in) { in.draws = "20"; },
       InferProblem::kHitsPastDraws, ""},
      {"odds not a fraction", [](InferInput& in) { in.odds[1][0] = "278.1"; },
       InferProblem::kBadChance, "2 BIG"},
      {"odds missing in a row in use", [](InferInput& in) { in.odds[4][1] = " "; },
       InferProblem::kBadChance, "5 REG"},
      {"odds above one", [](InferInput& in) { in.odds[0][1] = "2/1"; }, InferProblem::kBadChance,
       "1 REG"},
      {"chances past one", [](InferInput& in) { in.odds[3] = {"2/3", "1/2", ""}; },
       InferProblem::kChancesPastOne, "4"},
      {"no setting can give it", [](InferInput& in) {
         for (auto& row : in.odds) row[0] = "0/1";
       }, InferProblem::kImpossible, ""},
      {"no rows", [](InferInput& in) {
         for (std::size_t s = 0; s < 6; ++s) in.settingNames[s] = in.odds[s][0] = in.odds[s][1] = "";
       }, InferProblem::kNoSettings, ""},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    InferInput input = Example();
    c.change(input);
    const InferReport report = MakeInferReport(input);
    EXPECT_EQ(report.problem, c.problem);
    EXPECT_EQ(report.problemSubject, c.subject);
    EXPECT_EQ(report.mostLikely, "");
    for (const std::string& posterior : report.posteriors) EXPECT_EQ(posterior, "");
  }
}

TEST(InferReport, RowsAndKindsOutOfUseAreLeftOut) {
  InferInput input = Example();
  // Rows 2 and 4 emptied, REG's names and odds and hits emptied: four settings of BIG alone.
  for (std::size_t s : {1u, 3u}) input.settingNames[s] = input.odds[s][0] = input.odds[s][1] = "";
  input.kindNames[1] = "";
  input.hits[1] = "";
  for (auto& row : input.odds) row[1] = "";
  // Blanks around a text count for nothing; a row without a name is shown by its number.
  input.settingNames[0] = "";
  input.draws = " 3000\t";
  const InferReport report = MakeInferReport(input);
  EXPECT_EQ(report.problem, InferProblem::kNone);
  EXPECT_EQ(report.posteriors[1], "");
  EXPECT_EQ(report.posteriors[3], "");
  EXPECT_EQ(report.shares[1], 0);
  EXPECT_NE(report.posteriors[0], "");
  EXPECT_EQ(report.rates[1], "");
  EXPECT_EQ(report.mostLikely, "5") << "12 in 3,000 lies nearest 1/248.2";
  InferInput unnamed = Example();
  unnamed.settingNames = {"", "", "", "", "", ""};
  EXPECT_EQ(MakeInferReport(unnamed).mostLikely, "\x90\xdd\x92\xe8" "3");
}

TEST(InferReport, NoDrawsGiveThePriorAndNoOdds) {
  InferInput input = Example();
  input.draws = "0";
  input.hits = {"0", "0", ""};
  const InferReport report = MakeInferReport(input);
  EXPECT_EQ(report.problem, InferProblem::kNone);
  EXPECT_EQ(report.posteriors[0], "16.67");
  EXPECT_EQ(report.rates[0], "");
}

}  // namespace
