/*
 * Runs the calculator as a modal dialog and checks its system menu, its About box and its icons
 * through Win32 calls on the live window. Each test hands a ProbeCalculator to RunModal. Checks
 * sit either in the probe's callback, which runs as initialisation ends, or in the one given to
 * RunModal, which gets the window handle. An ASSERT inside such a callback leaves only that
 * callback, not the whole test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/win_app.h"
#include "platform/win_vocabulary.h"
#include "res/resource.h"
#include "tests/win32/win32_test_support.h"
#include "ui/varnodel_dlg.h"

// The calculator on the system's own window: its system menu carries the About entry, which
// opens the About box over it; its icon is the application's.

namespace {

// The calculator with a test's steps after its own initialisation.
class ProbeCalculator : public CVarnodelDlg {
 public:
  explicit ProbeCalculator(std::function<void(HWND)> afterInit)
      : m_afterInit(std::move(afterInit)) {}

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = CVarnodelDlg::OnInitDialog();
    m_afterInit(m_hWnd);
    return result;
  }

 private:
  std::function<void(HWND)> m_afterInit;
};

TEST(CalculatorTest, SystemMenuEndsWithTheAboutEntry) {
  ProbeCalculator calculator([](HWND window) {
    // FALSE asks for the window's own copy of the menu; TRUE would reset it to the default and
    // drop added entries.
    const HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    // Keeps count - 2 from going negative: with 9 entries, the separator is read at position 7 and
    // the About entry at 8.
    ASSERT_GE(count, 2);
    MENUITEMINFOW separator = {};
    separator.cbSize = sizeof(separator);
    separator.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(menu, static_cast<UINT>(count - 2), TRUE, &separator);
    EXPECT_NE(separator.fType & MFT_SEPARATOR, 0u);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(ID_SYS_ABOUT));
    EXPECT_EQ(MenuText(menu, count - 1), L"バージョン情報 Varnodel(&A)...");
  });
  RunModal(calculator, [](HWND) {});
}

TEST(CalculatorTest, AboutEntryOpensTheAboutBoxOverTheCalculator) {
  CWinApp app;
  ProbeCalculator calculator([](HWND) {});
  app.m_pMainWnd = &calculator;
  RunModal(calculator, [&](HWND window) {
    // A marker value, read back at the end to show that Escape in the About box left the
    // calculator's input alone.
    SetWindowTextW(Control(window, IDC_NUMERATOR), L"1");
    std::wstring title;
    bool calculatorDisabled = false;
    // Set up before the command is sent, because SendMessageW returns only after the command has
    // been handled, and by then the box has closed.
    WhenOwnedDialogOpens(window, [&](HWND about) {
      title = WideText(about);
      calculatorDisabled = IsWindowEnabled(window) == FALSE;
      PressKey(about, Control(about, IDOK), VK_ESCAPE);
    });
    // The entry's command, as the system menu sends it.
    SendMessageW(window, WM_SYSCOMMAND, ID_SYS_ABOUT, 0);
    EXPECT_EQ(title, L"バージョン情報 Varnodel");
    EXPECT_TRUE(calculatorDisabled);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(WideText(Control(window, IDC_NUMERATOR)), L"1");
  });
}

TEST(CalculatorTest, WindowAndDragIconAreTheApplicationIcon) {
  const HICON appIcon = LoadIcon(IDI_APP);
  ASSERT_NE(appIcon, nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(appIcon, &info));
  BITMAP picture = {};
  // A monochrome icon has no colour bitmap, so its mask is measured instead.
  GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(picture), &picture);
  EXPECT_EQ(picture.bmWidth, GetSystemMetrics(SM_CXICON));
  // GetIconInfo creates new bitmaps that the caller must delete; the icon itself stays valid for
  // the comparisons below.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  EXPECT_EQ(LoadIcon(4711), nullptr);

  ProbeCalculator calculator([](HWND) {});
  RunModal(calculator, [&](HWND window) {
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)), appIcon);
    // The small icon is the resource's own small picture, not the standard one scaled.
    const auto smallIcon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    ASSERT_NE(smallIcon, nullptr);
    EXPECT_NE(smallIcon, appIcon);
    ICONINFO smallInfo = {};
    ASSERT_TRUE(GetIconInfo(smallIcon, &smallInfo));
    BITMAP smallPicture = {};
    GetObjectW(smallInfo.hbmColor, sizeof(smallPicture), &smallPicture);
    EXPECT_EQ(smallPicture.bmWidth, GetSystemMetrics(SM_CXSMICON));
    DeleteObject(smallInfo.hbmColor);
    DeleteObject(smallInfo.hbmMask);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window, WM_QUERYDRAGICON, 0, 0)), appIcon);
  });
}

}  // namespace
