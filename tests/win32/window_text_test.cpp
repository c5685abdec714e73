#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "platform/dialog.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "tests/win32/win32_test_support.h"

// Window texts speak CP932 byte strings through the system's wide texts: GetWindowText copies a
// field's text converted to CP932, cut to the read limit without splitting a character, and
// returns the bytes copied; SetWindowText takes CP932 bytes. Neither depends on the system's
// ANSI code page (the test session's is not 932).

namespace {

struct ReadCase {
  std::string name;
  std::wstring fieldText;
  int limit;
  std::string expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class GetWindowTextTest : public testing::TestWithParam<ReadCase> {};

TEST_P(GetWindowTextTest, CopiesCp932BytesUpToTheLimit) {
  const ReadCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    SetWindowTextW(Control(window, IDC_NUMERATOR), c.fieldText.c_str());
    char buffer[200];
    std::memset(buffer, '#', sizeof buffer);
    const int copied = dialog.GetDlgItem(IDC_NUMERATOR)->GetWindowText(buffer, c.limit);
    EXPECT_EQ(copied, static_cast<int>(c.expected.size()));
    EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected);
    EXPECT_EQ(buffer[c.expected.size()], '\0');
    EXPECT_EQ(buffer[c.expected.size() + 1], '#') << "wrote past the terminator";
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetWindowTextTest,
    testing::Values(
        ReadCase{"ascii", L"319", 99, "319"}, ReadCase{"empty", L"", 99, ""},
        ReadCase{"kanji", L"確率", 99, "\x8a\x6d\x97\xa6"},
        ReadCase{"half_width_katakana", L"ｱ", 99, "\xb1"},
        ReadCase{"nec_special_character", L"①", 99, "\x87\x40"},
        ReadCase{"no_cp932_form", L"1€2", 99, "1?2"}, ReadCase{"no_best_fit", L"é", 99, "?"},
        ReadCase{"beyond_the_basic_plane_is_one_character", L"1\U0002000B2", 99, "1?2"},
        ReadCase{"lone_surrogate", std::wstring(L"1") + wchar_t{0xD800} + L"2", 99, "1?2"},
        ReadCase{"cut_to_98_bytes", std::wstring(120, L'7'), 99, std::string(98, '7')},
        ReadCase{"double_byte_not_split", std::wstring(97, L'7') + L"確", 99, std::string(97, '7')},
        ReadCase{"double_byte_fits", std::wstring(96, L'7') + L"確", 99,
                 std::string(96, '7') + "\x8a\x6d"},
        ReadCase{"limit_one_copies_nothing", L"319", 1, ""},
        ReadCase{"longest_field_cut", std::wstring(32767, L'7'), 99, std::string(98, '7')},
        ReadCase{"double_byte_not_split_before_a_long_tail",
                 std::wstring(97, L'7') + L"確" + std::wstring(1000, L'7'), 99,
                 std::string(97, '7')},
        ReadCase{"surrogate_pairs_count_as_one_character_each",
                 [] {
                   std::wstring pairs;
                   for (int i = 0; i < 120; ++i) pairs += L"\U0002000B";
                   return pairs;
                 }(),
                 99, std::string(98, '?')}),
    testing::PrintToStringParamName());

TEST(GetWindowTextTest, LimitBelowOneWritesNothing) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    SetWindowTextW(Control(window, IDC_NUMERATOR), L"319");
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(dialog.GetDlgItem(IDC_NUMERATOR)->GetWindowText(buffer, 0), 0);
    EXPECT_EQ(buffer[0], '#');
  });
}

struct WriteCase {
  std::string name;
  std::string cp932;
  std::wstring shown;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class SetWindowTextTest : public testing::TestWithParam<WriteCase> {};

TEST_P(SetWindowTextTest, ShowsTheCp932TextInEveryKindOfControl) {
  const WriteCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    for (const int id : {IDC_WIN_PERCENT, IDOK}) {
      SCOPED_TRACE(id);
      dialog.GetDlgItem(id)->SetWindowText(c.cp932.c_str());
      EXPECT_EQ(WideText(Control(window, id)), c.shown);
    }
    dialog.SetWindowText(c.cp932.c_str());
    EXPECT_EQ(WideText(window), c.shown);
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, SetWindowTextTest,
                         testing::Values(WriteCase{"number", "63.27", L"63.27"},
                                         // "確率99%まで"
                                         WriteCase{"unreachable_message",
                                                   "\x8a\x6d\x97\xa6\x39\x39\x25\x82\xdc\x82\xc5",
                                                   L"確率99%まで"},
                                         WriteCase{"empty", "", L""},
                                         WriteCase{"not_cp932_shows_a_replacement",
                                                   "1\x80"
                                                   "2",
                                                   L"1\uFFFD2"}),
                         testing::PrintToStringParamName());

TEST(SetWindowTextTest, NullEmptiesTheField) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    SetWindowTextW(Control(window, IDC_REPETITIONS), L"319");
    dialog.GetDlgItem(IDC_REPETITIONS)->SetWindowText(nullptr);
    EXPECT_EQ(WideText(Control(window, IDC_REPETITIONS)), L"");
  });
}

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

}  // namespace
