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

// What of 設定判別 the behaviour tables (tests/contract/behaviour/infer.txt) do not say, on the
// headless backend: the bars it draws.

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

// The six bars are drawn on opening, and the first again after each computation, by Enter or
// 判別.
TEST_F(HeadlessInferTest, DrawsItsBarsOnOpeningAndAfterEachComputation) {
  RunInfer({[](RunningDialog& infer) {
    for (int s = 0; s < 6; ++s) EXPECT_GT(infer.DrawCount(IDC_INFER_BAR_FIRST + s), 0u) << s;
    infer.Type(IDC_INFER_HITS_FIRST, "20");
    std::size_t drawn = infer.DrawCount(IDC_INFER_BAR_FIRST);
    infer.Press(DialogKey::kEnter);
    EXPECT_GT(infer.DrawCount(IDC_INFER_BAR_FIRST), drawn) << "Enter";
    drawn = infer.DrawCount(IDC_INFER_BAR_FIRST);
    infer.Click(IDOK);
    EXPECT_GT(infer.DrawCount(IDC_INFER_BAR_FIRST), drawn) << "判別";
    EXPECT_FALSE(infer.Ended());
    infer.Press(DialogKey::kEscape);
  }});
}

}  // namespace
