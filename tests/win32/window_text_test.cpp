#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/dialog.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "tests/contract/control_state_contract.h"
#include "tests/contract/field_texts.h"
#include "tests/contract/window_text_cases.h"
#include "tests/win32/win32_test_support.h"

// Window texts speak CP932 byte strings through the system's wide texts: GetWindowText copies a
// field's text converted to CP932, cut to the read limit without splitting a character, and
// returns the bytes copied; SetWindowText takes CP932 bytes. Neither depends on the system's
// ANSI code page (the test session's is not 932).

namespace {

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

class GetWindowTextTest : public testing::TestWithParam<WindowTextReadCase> {};

TEST_P(GetWindowTextTest, CopiesCp932BytesUpToTheLimit) {
  const WindowTextReadCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    SetWindowTextW(Control(window, IDC_NUMERATOR), Wide(c.fieldText).c_str());
    ExpectReadAsTheCaseSays(*dialog.GetDlgItem(IDC_NUMERATOR), c);
  });
}

INSTANTIATE_TEST_SUITE_P(Contract, GetWindowTextTest, testing::ValuesIn(WindowTextReadCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(GetWindowTextTest, LimitBelowOneWritesNothing) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    SetWindowTextW(Control(window, IDC_NUMERATOR), L"319");
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(dialog.GetDlgItem(IDC_NUMERATOR)->GetWindowText(buffer, 0), 0);
    EXPECT_EQ(buffer[0], '#');
  });
}

class WrittenTextFitTest : public testing::TestWithParam<WrittenFieldText> {};

// Every text the calculator writes into a field shows whole: measured in the field's own font
// it fits the field's formatting rectangle, and the field does not scroll when the caret goes
// to its end.
TEST_P(WrittenTextFitTest, ShowsWholeInItsField) {
  const WrittenFieldText& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    const HWND field = Control(window, c.id);
    dialog.GetDlgItem(c.id)->SetWindowText(c.cp932.c_str());
    const std::wstring shown = Wide(c.shown);
    ASSERT_EQ(WideText(field), shown);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr) << "the field has no font of its own";
    const HDC dc = GetDC(field);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &extent));
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    RECT area{};
    SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    EXPECT_LE(extent.cx, area.right - area.left)
        << extent.cx << " px of text in a formatting rectangle " << area.right - area.left
        << " px wide";
    SendMessageW(field, EM_SETSEL, shown.size(), shown.size());
    SendMessageW(field, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(SendMessageW(field, EM_GETFIRSTVISIBLELINE, 0, 0), 0)
        << "the field scrolls to show its end";
  });
}

INSTANTIATE_TEST_SUITE_P(Contract, WrittenTextFitTest, testing::ValuesIn(WrittenFieldTexts()),
                         [](const auto& row) { return std::string(row.param.name); });

class SetWindowTextTest : public testing::TestWithParam<WindowTextWriteCase> {};

TEST_P(SetWindowTextTest, ShowsTheCp932TextInEveryKindOfControl) {
  const WindowTextWriteCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    for (const int id : {IDC_WIN_PERCENT, IDOK}) {
      SCOPED_TRACE(id);
      SetWindowTextW(Control(window, id), L"old text");
      dialog.GetDlgItem(id)->SetWindowText(c.cp932);
      EXPECT_EQ(WideText(Control(window, id)), Wide(c.shown));
    }
    dialog.SetWindowText(c.cp932);
    EXPECT_EQ(WideText(window), Wide(c.shown));
  });
}

INSTANTIATE_TEST_SUITE_P(Contract, SetWindowTextTest, testing::ValuesIn(WindowTextWriteCases()),
                         [](const auto& row) { return std::string(row.param.name); });

// The program's write into a field is one step of the field's undo, and leaves the field
// showing the text's beginning.
TEST(SetWindowTextTest, WriteIntoAFieldIsUndoneInOneStep) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    const HWND field = Control(window, IDC_WIN_PERCENT);
    SetWindowTextW(field, L"typed by hand");
    SendMessageW(field, EM_SETSEL, 3, 3);
    dialog.GetDlgItem(IDC_WIN_PERCENT)->SetWindowText("63.27");
    EXPECT_EQ(WideText(field), L"63.27");
    DWORD start = 1;
    DWORD end = 1;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 0u);
    ASSERT_NE(SendMessageW(field, EM_CANUNDO, 0, 0), 0);
    SendMessageW(field, EM_UNDO, 0, 0);
    EXPECT_EQ(WideText(field), L"typed by hand");
  });
}

TEST(WindowTextTest, WithoutAWindowNothingHappens) {
  CWnd window;
  char buffer[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(window.GetWindowText(buffer, 4), 0);
  EXPECT_EQ(buffer[0], '\0');
  window.SetWindowText("1");
}

// A control's state is the system's own check: the check box shows what CheckDlgButton wrote.
TEST(ControlStateTest, GoesThroughTheSystemsOwnCheck) {
  CDialog dialog(IDD_PLANNER);
  RunModal(dialog, [&](HWND window) {
    ExpectControlStatesAsTheContractSays(dialog);
    EXPECT_EQ(SendMessageW(Control(window, IDC_PLAN_GUARANTEED), BM_GETCHECK, 0, 0), BST_CHECKED);
  });
}

}  // namespace
