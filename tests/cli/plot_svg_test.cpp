#include "cli/plot_svg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calc/planner.h"

namespace {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, count);
  std::fclose(file);
  return bytes;
}

struct GoldenCase {
  const char* name;
  double n, d;
  DrawPlan plan;
  HeadingLanguage language;
  const char* file;  // in tests/cli/golden, written by the command in its comment
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class PlotGoldenTest : public testing::TestWithParam<GoldenCase> {};

// The picture is the same, byte for byte, as the committed one.
TEST_P(PlotGoldenTest, SameBytesAsTheGoldenFile) {
  const GoldenCase& c = GetParam();
  const std::optional<std::string> golden =
      ReadFile(std::string(VARNODEL_GOLDEN_DIR) + "/" + c.file);
  ASSERT_TRUE(golden.has_value()) << c.file;
  const PlanCurve curve = BuildPlanCurve(c.n, c.d, c.plan, 201);
  const std::string svg = CurveAsSvg(curve, "1", "319", c.plan, c.language);
  EXPECT_EQ(svg, *golden);
  EXPECT_EQ(CurveAsSvg(curve, "1", "319", c.plan, c.language), svg);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PlotGoldenTest,
    testing::Values(
        // varnodel-calc 1 319 --wins 2 --plot - > two_wins_1_319_en.svg
        GoldenCase{"TwoWinsInEnglish", 1, 319, {2, std::nullopt, std::nullopt},
                   HeadingLanguage::kEnglish, "two_wins_1_319_en.svg"},
        // LANG=ja_JP.UTF-8 varnodel-calc 1 319 --pity 300 --plot - > pity_300_1_319_ja.svg
        GoldenCase{"PityInJapanese", 1, 319, {1, 300.0, std::nullopt},
                   HeadingLanguage::kJapanese, "pity_300_1_319_ja.svg"}),
    testing::PrintToStringParamName());

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The labels beside the milestones: the box each covers, read back from the picture (digits
// and points of font size 10, at most 6 wide each).
struct DrawnLabel {
  std::string text;
  double left, right, top, bottom;
};

std::vector<DrawnLabel> MilestoneLabels(const std::string& svg) {
  std::vector<DrawnLabel> labels;
  const std::string marker = " font-size=\"10\" aria-hidden=\"true\">";
  for (std::size_t at = svg.find(marker); at != std::string::npos;
       at = svg.find(marker, at + 1)) {
    const std::size_t start = svg.rfind("<text ", at);
    const std::string element = svg.substr(start, at - start);
    const double x = std::stod(element.substr(element.find("x=\"") + 3));
    const double y = std::stod(element.substr(element.find("y=\"") + 3));
    const bool end = element.find("text-anchor=\"end\"") != std::string::npos;
    const std::size_t textStart = at + marker.size();
    const std::string text = svg.substr(textStart, svg.find('<', textStart) - textStart);
    const double width = 6.0 * static_cast<double>(text.size());
    labels.push_back({text, end ? x - width : x, end ? x : x + width, y - 9, y + 2});
  }
  return labels;
}

// No two labels are drawn over each other, even where the targets crowd at a pity; a label
// that finds no room is left out of the picture and kept in the description.
TEST(PlotSvgTest, LabelsNeverOverlapAndTheDescriptionKeepsEveryMilestone) {
  DrawPlan game{2, 90.0, std::nullopt};
  game.softPity = 74;
  game.softStep = 6;
  game.featured = 50;
  for (const DrawPlan& plan :
       {DrawPlan{1, 300.0, std::nullopt}, DrawPlan{1, 30.0, std::nullopt}, game,
        DrawPlan{3, std::nullopt, std::nullopt}}) {
    const PlanCurve curve = BuildPlanCurve(1, 319, plan, 201);
    ASSERT_FALSE(curve.points.empty());
    const std::string svg = CurveAsSvg(curve, "1", "319", plan, HeadingLanguage::kEnglish);
    const std::vector<DrawnLabel> labels = MilestoneLabels(svg);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const DrawnLabel& a = labels[i];
        const DrawnLabel& b = labels[j];
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                     b.top < a.bottom)
            << a.text << " and " << b.text;
      }
    }
    const std::string desc = svg.substr(svg.find("<desc"), svg.find("</desc>") - svg.find("<desc"));
    for (const CurveMilestone& m : curve.milestones) {
      EXPECT_NE(desc.find(m.percentText + " %: " + m.drawsText + " draws"), std::string::npos)
          << m.percentText;
    }
  }
}

// The title names the games' rules the curve was drawn for, in both languages.
TEST(PlotSvgTest, TitleNamesTheGamesRules) {
  DrawPlan plan{2, 90.0, std::nullopt};
  plan.softPity = 74;
  plan.softStep = 6;
  plan.current = 5;
  plan.featured = 50;
  plan.guaranteed = true;
  const PlanCurve curve = BuildPlanCurve(3, 500, plan, 51);
  ASSERT_FALSE(curve.points.empty());
  EXPECT_NE(CurveAsSvg(curve, "3", "500", plan, HeadingLanguage::kEnglish)
                .find("a win guaranteed at draw 90, soft pity from draw 74 adding 6 percentage "
                      "points a draw, 5 draws since the last top win, featured share 50 %, the "
                      "next top win featured</title>"),
            std::string::npos);
  EXPECT_NE(CurveAsSvg(curve, "3", "500", plan, HeadingLanguage::kJapanese)
                .find("（天井 90 回）（確率上昇 74 回目から1回ごとに 6 ポイント）（前回の当選から 5 "
                      "回）（ピックアップ率 50 ％）（次の当選はピックアップ確定）</title>"),
            std::string::npos);
}

// What a screen reader and a reader of the picture need: the title and description the image
// is labelled by, the axes in the language asked for, and every milestone with its own title.
TEST(PlotSvgTest, NamesItselfLabelsItsAxesAndMarksTheMilestones) {
  const DrawPlan plan{3, std::nullopt, std::nullopt};
  const PlanCurve curve = BuildPlanCurve(1, 100, plan, 51);
  for (const auto& [language, draws, percent] :
       {std::tuple{HeadingLanguage::kEnglish, ">draws<", ">percent<"},
        std::tuple{HeadingLanguage::kJapanese, ">繰返し回数<", ">当選確率（％）<"}}) {
    const std::string svg = CurveAsSvg(curve, "1", "100", plan, language);
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_NE(svg.find("role=\"img\" aria-labelledby=\"title desc\""), std::string::npos);
    EXPECT_EQ(Count(svg, "<title id=\"title\">"), 1u);
    EXPECT_EQ(Count(svg, "<desc id=\"desc\">"), 1u);
    EXPECT_NE(svg.find(draws), std::string::npos);
    EXPECT_NE(svg.find(percent), std::string::npos);
    EXPECT_EQ(Count(svg, "<circle "), curve.milestones.size());
    for (const CurveMilestone& m : curve.milestones) {
      EXPECT_NE(svg.find(m.percentText + " %: " + m.drawsText), std::string::npos)
          << m.percentText;
    }
  }
  EXPECT_NE(CurveAsSvg(curve, "1", "100", plan, HeadingLanguage::kJapanese)
                .find("1回の確率 1/100 で3回以上当選する確率"),
            std::string::npos);
}

// Field texts are the user's: markup in them stays text.
// A curve far beyond the picture's numbers (its end at 1e300 draws) still gives coordinates
// that are numbers.
TEST(PlotSvgTest, HugeCurveGivesNumbersForCoordinates) {
  PlanCurve curve;
  curve.endDraws = 1e300;
  curve.points = {{0, 0}, {1e300, 99.9}};
  curve.milestones = {{CurveMilestone::Kind::kTarget, {1e300, 99.9}, "99.9", "1e+300"}};
  const std::string svg = CurveAsSvg(curve, "1", "1e-300", {}, HeadingLanguage::kEnglish);
  EXPECT_NE(svg.find("<svg"), std::string::npos) << svg.substr(0, 80);
  EXPECT_EQ(svg.find("-9223372036854775"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
}

TEST(PlotSvgTest, EscapesTheFieldTexts) {
  const PlanCurve curve = BuildPlanCurve(1, 319, {}, 11);
  const std::string svg = CurveAsSvg(curve, "1<b>&\"", "319", {}, HeadingLanguage::kEnglish);
  EXPECT_NE(svg.find("1&lt;b&gt;&amp;&quot;/319"), std::string::npos);
  EXPECT_EQ(svg.find("<b>"), std::string::npos);
}

}  // namespace
