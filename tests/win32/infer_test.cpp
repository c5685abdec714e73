#include <gtest/gtest.h>

#include <string>

#include "platform/win_vocabulary.h"
#include "res/resource.h"
#include "tests/win32/win32_test_support.h"

// 設定判別 on the system's own windows: its entry beside the planner's in the calculator's
// system menu, the dialog it opens over the calculator with its example computed, Enter
// computing again, the bars drawn by the dialog through the owner-drawn statics, and what was
// typed there again the next time it opens.

namespace {

TEST(InferTest, EntryStandsBesideThePlannersAndOpensTheExample) {
  RunCalculatorWithSystemMenu([&](HWND window, HMENU menu) {
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 5);
    EXPECT_EQ(GetMenuItemID(menu, count - 3), static_cast<UINT>(ID_SYS_INFER));
    EXPECT_EQ(MenuText(menu, count - 3), L"設定判別(&I)...");

    std::wstring title;
    std::wstring posterior;
    std::wstring best;
    std::wstring lower;
    std::wstring bestAfter;
    std::wstring rateAfter;
    int redPixels = 0;
    WhenOwnedDialogOpens(window, [&](HWND infer) {
      title = WideText(infer);
      posterior = WideText(Control(infer, IDC_INFER_POSTERIOR_FIRST + 2));
      best = WideText(Control(infer, IDC_INFER_MOST_LIKELY));
      lower = WideText(Control(infer, IDC_INFER_LOWER_FIRST));
      UpdateWindow(Control(infer, IDC_INFER_BAR_FIRST + 2));
      redPixels = PixelsOf(Control(infer, IDC_INFER_BAR_FIRST + 2), RGB(210, 30, 30));
      // varnodel-calc --infer --draws 3000 --hits 20,9 with the example's settings.
      SetWindowTextW(Control(infer, IDC_INFER_HITS_FIRST), L"20");
      PressKey(infer, Control(infer, IDC_INFER_HITS_FIRST), VK_RETURN);
      bestAfter = WideText(Control(infer, IDC_INFER_MOST_LIKELY));
      rateAfter = WideText(Control(infer, IDC_INFER_RATE_FIRST));
      PressKey(infer, Control(infer, IDC_INFER_HITS_FIRST), VK_ESCAPE);
    });
    SendMessageW(window, WM_SYSCOMMAND, ID_SYS_INFER, 0);
    EXPECT_EQ(title, L"設定判別 Varnodel");
    EXPECT_EQ(posterior, L"20.07");
    EXPECT_EQ(best, L"設定3");
    EXPECT_EQ(lower, L"1/483.44");
    EXPECT_GT(redPixels, 10) << "no bar drawn for the most likely setting";
    EXPECT_EQ(bestAfter, L"設定5");
    EXPECT_EQ(rateAfter, L"1/150.00");

    std::wstring kept;
    WhenOwnedDialogOpens(window, [&](HWND infer) {
      kept = WideText(Control(infer, IDC_INFER_HITS_FIRST));
      PressKey(infer, Control(infer, IDC_INFER_HITS_FIRST), VK_ESCAPE);
    });
    SendMessageW(window, WM_SYSCOMMAND, ID_SYS_INFER, 0);
    EXPECT_EQ(kept, L"20") << "what was typed stays";
    EXPECT_TRUE(IsWindowEnabled(window));
  });
}

}  // namespace
