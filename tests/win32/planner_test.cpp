#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/win_vocabulary.h"
#include "res/resource.h"
#include "res/templates.h"
#include "tests/win32/win32_test_support.h"

// The planner on the system's own windows: its entry in the calculator's system menu, the
// dialog it opens over the calculator, Enter computing again and the curve drawn by the
// dialog through the owner-drawn static.

namespace {

// The colour of the curve's line.
constexpr COLORREF kCurveLine = RGB(0, 70, 200);

// How wide `text` is in the font `control` is drawn with, in pixels.
int TextWidth(HWND control, const std::wstring& text) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  const HDC dc = GetDC(control);
  const HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  if (old != nullptr) SelectObject(dc, old);
  ReleaseDC(control, dc);
  return extent.cx;
}

int ClientWidth(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  return client.right - client.left;
}

TEST(PlannerTest, EntryStandsBeforeTheAboutEntryAndOpensThePlanner) {
  RunCalculatorWithSystemMenu([&](HWND window, HMENU menu) {
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 5);
    EXPECT_EQ(GetMenuItemID(menu, count - 4), static_cast<UINT>(ID_SYS_PLANNER));
    EXPECT_EQ(MenuText(menu, count - 4), L"当選計画(&P)...");
    EXPECT_EQ(GetMenuItemID(menu, count - 3), static_cast<UINT>(ID_SYS_INFER));
    EXPECT_EQ(MenuText(menu, count - 3), L"設定判別(&I)...");
    EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(ID_SYS_ABOUT));

    SetWindowTextW(Control(window, IDC_NUMERATOR), L"1");
    SetWindowTextW(Control(window, IDC_DENOMINATOR), L"319");
    SetWindowTextW(Control(window, IDC_REPETITIONS), L"1000");
    std::wstring title;
    bool calculatorDisabled = false;
    std::wstring chance;
    std::wstring oneWin;
    std::wstring twoWins;
    int curvePixels = 0;
    WhenOwnedDialogOpens(window, [&](HWND planner) {
      title = WideText(planner);
      calculatorDisabled = IsWindowEnabled(window) == FALSE;
      chance = WideText(Control(planner, IDC_PLAN_CHANCE));
      oneWin = WideText(Control(planner, IDC_PLAN_PERCENT));
      // The request of varnodel-calc 1 319 --wins 2 --draws 1000.
      SetWindowTextW(Control(planner, IDC_PLAN_WINS), L"2");
      PressKey(planner, Control(planner, IDC_PLAN_WINS), VK_RETURN);
      twoWins = WideText(Control(planner, IDC_PLAN_PERCENT));
      UpdateWindow(Control(planner, IDC_PLAN_CURVE));
      curvePixels = PixelsOf(Control(planner, IDC_PLAN_CURVE), kCurveLine);
      PressKey(planner, Control(planner, IDC_PLAN_WINS), VK_ESCAPE);
    });
    SendMessageW(window, WM_SYSCOMMAND, ID_SYS_PLANNER, 0);
    EXPECT_EQ(title, L"当選計画 Varnodel");
    EXPECT_TRUE(calculatorDisabled);
    EXPECT_EQ(chance, L"1／319");
    EXPECT_EQ(oneWin, L"95.67") << "one win: the calculator's text";
    EXPECT_EQ(twoWins, L"82.06");
    EXPECT_GT(curvePixels, 50) << "no curve drawn";
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(WideText(Control(window, IDC_REPETITIONS)), L"1000");
    EXPECT_EQ(WideText(Control(window, IDC_WIN_PERCENT)), L"");
  });
}

// Every cell of the table of targets is wide enough, in its own font, for a figure of a
// billion draws in the draws columns and for their cost at 300 a draw in the cost column.
TEST(PlannerTest, ColumnsOfTheTargetsHoldAFigureOfABillionDraws) {
  RunCalculatorWithSystemMenu([&](HWND window, HMENU) {
    int measured = 0;
    WhenOwnedDialogOpens(window, [&](HWND planner) {
      for (int row = 0; row < static_cast<int>(kPlannerTargetRows); ++row) {
        for (const auto& [column, figure] :
             {std::pair<int, const wchar_t*>{1, L"1000000000.00"}, {2, L"1000000000.00"},
              {3, L"300000000000.00"}}) {
          const HWND cell = Control(planner, IDC_PLAN_TARGET_FIRST +
                                              static_cast<int>(kPlannerTargetColumns) * row + column);
          ASSERT_NE(cell, nullptr) << "row " << row << ", column " << column;
          const int needed = TextWidth(cell, figure);
          EXPECT_GE(ClientWidth(cell), needed)
              << "row " << row << ", column " << column << ": " << needed << " px of text";
          ++measured;
        }
      }
      PressKey(planner, Control(planner, IDC_PLAN_WINS), VK_ESCAPE);
    });
    SendMessageW(window, WM_SYSCOMMAND, ID_SYS_PLANNER, 0);
    EXPECT_EQ(measured, 3 * static_cast<int>(kPlannerTargetRows));
  });
}

}  // namespace
