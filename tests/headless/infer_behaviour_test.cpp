#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "res/resource.h"
#include "ui/varnodel_dlg.h"

// 設定判別 as a person uses it, on the headless backend: opened from the calculator's system
// menu with its example, fields typed, Enter or 判別, and what it shows; closed every way, and
// what was typed there again the next time.

namespace {

using headless::RunningDialog;

class HeadlessInferTest : public testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  void TearDown() override { headless::Reset(); }

  // Runs the calculator and opens 設定判別 from its system menu once for each of `steps`.
  static void RunInfer(const std::vector<std::function<void(RunningDialog&)>>& steps) {
    headless::OnNextDialog([&](RunningDialog& calculator) {
      for (const auto& step : steps) {
        bool opened = false;
        headless::OnNextDialog([&](RunningDialog& infer) {
          opened = true;
          EXPECT_EQ(infer.TemplateId(), IDD_INFER);
          step(infer);
        });
        headless::OnNextMenu(
            [](const std::vector<headless::ShownMenuEntry>&) { return UINT{ID_SYS_INFER}; });
        calculator.Press(DialogKey::kAltSpace);
        EXPECT_TRUE(opened);
        EXPECT_FALSE(calculator.Ended());
      }
      calculator.Press(DialogKey::kEscape);
    });
    CVarnodelDlg dlg;
    dlg.DoModal();
  }
};

// The rows' posteriors of the example, 12 BIG and 9 REG in 3,000 draws (varnodel-calc --infer
// gives the same).
const std::vector<std::string> kExample = {"14.13", "17.52", "20.07", "19.57", "16.59", "12.11"};

std::vector<std::string> Posteriors(const RunningDialog& infer) {
  std::vector<std::string> texts;
  for (int s = 0; s < 6; ++s) texts.push_back(infer.Text(IDC_INFER_POSTERIOR_FIRST + s));
  return texts;
}

TEST_F(HeadlessInferTest, OpensWithTheExampleComputed) {
  RunInfer({[](RunningDialog& infer) {
    EXPECT_EQ(infer.Caption(), "設定判別 Varnodel");
    EXPECT_EQ(infer.FocusId(), std::optional(IDC_INFER_KIND_NAME_FIRST));
    EXPECT_EQ(infer.Text(IDC_INFER_KIND_NAME_FIRST + 1), "REG");
    EXPECT_EQ(infer.Text(IDC_INFER_ODDS_FIRST), "1/287.4");
    EXPECT_EQ(Posteriors(infer), kExample);
    EXPECT_EQ(infer.Text(IDC_INFER_MOST_LIKELY), "設定3");
    EXPECT_EQ(infer.Text(IDC_INFER_RATE_FIRST + 1), "1/333.33");
    EXPECT_EQ(infer.Text(IDC_INFER_LOWER_FIRST + 1), "1/728.50");
    EXPECT_EQ(infer.Text(IDC_INFER_UPPER_FIRST + 1), "1/175.83");
    EXPECT_EQ(infer.Text(IDC_INFER_RATE_FIRST + 2), "") << "the third kind is out of use";
    EXPECT_EQ(infer.Text(IDC_INFER_MESSAGE), "");
    for (int s = 0; s < 6; ++s) EXPECT_GT(infer.DrawCount(IDC_INFER_BAR_FIRST + s), 0u) << s;
    infer.Press(DialogKey::kEscape);
  }});
}

// What typing into the example and pressing Enter (or 判別) shows.
struct TypedCase {
  const char* name;
  std::vector<std::pair<int, const char*>> typed;
  bool click;  // 判別 instead of Enter
  std::vector<std::pair<int, std::string>> shown;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class HeadlessInferTypedTest : public HeadlessInferTest,
                               public testing::WithParamInterface<TypedCase> {};

TEST_P(HeadlessInferTypedTest, ShowsTheResultOrTheProblem) {
  const TypedCase& c = GetParam();
  RunInfer({[&](RunningDialog& infer) {
    for (const auto& [id, text] : c.typed) infer.Type(id, text);
    const std::size_t drawn = infer.DrawCount(IDC_INFER_BAR_FIRST);
    if (c.click) {
      infer.Click(IDOK);
    } else {
      infer.Press(DialogKey::kEnter);
    }
    EXPECT_FALSE(infer.Ended()) << "computing closed it";
    for (const auto& [id, text] : c.shown) EXPECT_EQ(infer.Text(id), text) << id;
    EXPECT_GT(infer.DrawCount(IDC_INFER_BAR_FIRST), drawn) << "the bars were not drawn again";
    infer.Press(DialogKey::kEscape);
  }});
}

INSTANTIATE_TEST_SUITE_P(
    Infer, HeadlessInferTypedTest,
    testing::Values(
        // varnodel-calc --infer --draws 3000 --hits 20,9 with the example's settings.
        TypedCase{"TwentyBig",
                  {{IDC_INFER_HITS_FIRST, "20"}},
                  false,
                  {{IDC_INFER_POSTERIOR_FIRST + 4, "24.62"},
                   {IDC_INFER_MOST_LIKELY, "設定5"},
                   {IDC_INFER_RATE_FIRST, "1/150.00"},
                   {IDC_INFER_MESSAGE, ""}}},
        TypedCase{"ByTheButton", {{IDC_INFER_HITS_FIRST, "20"}}, true,
                  {{IDC_INFER_MOST_LIKELY, "設定5"}}},
        // Two settings left, REG alone: 9 in 3,000 lies nearer 1/341.3 than 1/240.9
        // (varnodel-calc --infer --draws 3000 --hits 9 --setting 設定3:1/341.3 --setting
        // 設定6:1/240.9).
        TypedCase{"RowsAndKindsLeftOut",
                  {{IDC_INFER_KIND_NAME_FIRST, ""},
                   {IDC_INFER_HITS_FIRST, ""},
                   {IDC_INFER_SETTING_NAME_FIRST + 0, ""},
                   {IDC_INFER_SETTING_NAME_FIRST + 1, ""},
                   {IDC_INFER_SETTING_NAME_FIRST + 3, ""},
                   {IDC_INFER_SETTING_NAME_FIRST + 4, ""},
                   {IDC_INFER_ODDS_FIRST + 0 * 3 + 1, ""},
                   {IDC_INFER_ODDS_FIRST + 1 * 3 + 1, ""},
                   {IDC_INFER_ODDS_FIRST + 3 * 3 + 1, ""},
                   {IDC_INFER_ODDS_FIRST + 4 * 3 + 1, ""},
                   {IDC_INFER_ODDS_FIRST + 0 * 3, ""},
                   {IDC_INFER_ODDS_FIRST + 1 * 3, ""},
                   {IDC_INFER_ODDS_FIRST + 2 * 3, ""},
                   {IDC_INFER_ODDS_FIRST + 3 * 3, ""},
                   {IDC_INFER_ODDS_FIRST + 4 * 3, ""},
                   {IDC_INFER_ODDS_FIRST + 5 * 3, ""}},
                  false,
                  {{IDC_INFER_POSTERIOR_FIRST + 0, ""},
                   {IDC_INFER_POSTERIOR_FIRST + 2, "62.95"},
                   {IDC_INFER_POSTERIOR_FIRST + 5, "37.05"},
                   {IDC_INFER_MOST_LIKELY, "設定3"},
                   {IDC_INFER_RATE_FIRST, ""},
                   {IDC_INFER_RATE_FIRST + 1, "1/333.33"}}},
        TypedCase{"AThirdKind",
                  {{IDC_INFER_KIND_NAME_FIRST + 2, "ブドウ"},
                   {IDC_INFER_HITS_FIRST + 2, "480"},
                   {IDC_INFER_ODDS_FIRST + 0 * 3 + 2, "1/6.49"},
                   {IDC_INFER_ODDS_FIRST + 1 * 3 + 2, "1/6.18"},
                   {IDC_INFER_ODDS_FIRST + 2 * 3 + 2, "1/6.01"},
                   {IDC_INFER_ODDS_FIRST + 3 * 3 + 2, "1/5.86"},
                   {IDC_INFER_ODDS_FIRST + 4 * 3 + 2, "1/5.70"},
                   {IDC_INFER_ODDS_FIRST + 5 * 3 + 2, "1/5.49"}},
                  false,
                  {{IDC_INFER_RATE_FIRST + 2, "1/6.25"}, {IDC_INFER_MESSAGE, ""}}},
        TypedCase{"OddsNotAFraction",
                  {{IDC_INFER_ODDS_FIRST + 3, "278.1"}},
                  false,
                  {{IDC_INFER_MESSAGE, "確率が分数 n/d（0≦n≦d）ではありません：設定2 BIG"},
                   {IDC_INFER_POSTERIOR_FIRST, ""},
                   {IDC_INFER_MOST_LIKELY, ""},
                   {IDC_INFER_RATE_FIRST, "1/250.00"}}},
        TypedCase{"ChancesPastOne",
                  {{IDC_INFER_ODDS_FIRST + 0, "2/3"}, {IDC_INFER_ODDS_FIRST + 1, "1/2"}},
                  false,
                  {{IDC_INFER_MESSAGE, "確率の合計が 1 を超えています：設定1"}}},
        TypedCase{"DrawsNotWhole",
                  {{IDC_INFER_DRAWS, "3000.5"}},
                  false,
                  {{IDC_INFER_MESSAGE, "繰返し回数が 0 以上の整数ではありません"},
                   {IDC_INFER_RATE_FIRST, ""}}},
        TypedCase{"HitsNotACount",
                  {{IDC_INFER_HITS_FIRST + 1, "九"}},
                  false,
                  {{IDC_INFER_MESSAGE, "当選回数が 0 以上の整数ではありません：REG"}}},
        TypedCase{"HitsPastTheDraws",
                  {{IDC_INFER_DRAWS, "20"}},
                  false,
                  {{IDC_INFER_MESSAGE, "当選回数の合計が繰返し回数を超えています"}}},
        TypedCase{"NoSettingCanGiveIt",
                  {{IDC_INFER_ODDS_FIRST + 0, "0/1"},
                   {IDC_INFER_ODDS_FIRST + 3, "0/1"},
                   {IDC_INFER_ODDS_FIRST + 6, "0/1"},
                   {IDC_INFER_ODDS_FIRST + 9, "0/1"},
                   {IDC_INFER_ODDS_FIRST + 12, "0/1"},
                   {IDC_INFER_ODDS_FIRST + 15, "0/1"}},
                  false,
                  {{IDC_INFER_MESSAGE, "どの設定でもこの当選回数にはなりません"},
                   {IDC_INFER_RATE_FIRST, "1/250.00"}}}),
    testing::PrintToStringParamName());

// Every way to close it, and what was typed stays for the next time; the calculator runs on.
struct InferCloseCase {
  const char* name;
  std::function<void(RunningDialog&)> close;
};

void PrintTo(const InferCloseCase& c, std::ostream* os) { *os << c.name; }

class HeadlessInferCloseTest : public HeadlessInferTest,
                               public testing::WithParamInterface<InferCloseCase> {};

TEST_P(HeadlessInferCloseTest, KeepsWhatWasTyped) {
  const InferCloseCase& c = GetParam();
  RunInfer({[&](RunningDialog& infer) {
              infer.Type(IDC_INFER_HITS_FIRST, "20");
              infer.Type(IDC_INFER_SETTING_NAME_FIRST + 4, "高設定");
              c.close(infer);
              EXPECT_TRUE(infer.Ended());
              EXPECT_EQ(infer.Result(), IDCANCEL);
            },
            [](RunningDialog& infer) {
              EXPECT_EQ(infer.Text(IDC_INFER_HITS_FIRST), "20");
              EXPECT_EQ(infer.Text(IDC_INFER_SETTING_NAME_FIRST + 4), "高設定");
              EXPECT_EQ(infer.Text(IDC_INFER_MOST_LIKELY), "高設定") << "computed on opening";
              infer.Press(DialogKey::kEscape);
            }});
}

INSTANTIATE_TEST_SUITE_P(
    Infer, HeadlessInferCloseTest,
    testing::Values(InferCloseCase{"Escape", [](RunningDialog& d) { d.Press(DialogKey::kEscape); }},
                    InferCloseCase{"CloseButton", [](RunningDialog& d) { d.Close(); }},
                    InferCloseCase{"AltF4", [](RunningDialog& d) { d.Press(DialogKey::kAltF4); }},
                    InferCloseCase{"Closing", [](RunningDialog& d) { d.Click(IDCANCEL); }}),
    testing::PrintToStringParamName());

}  // namespace
