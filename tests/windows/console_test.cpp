// varnodel-calc.exe writing to a console: the text reaches the console's screen as the
// characters themselves (through the wide console functions), not as bytes read in the
// console's code page, so Japanese never turns into mojibake.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/windows/utf8_text.h"

namespace {

struct ConsoleCase {
  const char* name;
  const wchar_t* arguments;
  DWORD exitStatus;
  const wchar_t* screen;  // the first line of the screen, blanks at its end removed
};

void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << c.name; }

// A console of the test's own, shared with the program it starts.
class ConsoleTest : public ::testing::TestWithParam<ConsoleCase> {
 protected:
  static void SetUpTestSuite() {
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
  }

  void SetUp() override {
    m_screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(m_screen, INVALID_HANDLE_VALUE);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(m_screen, &info));
    m_width = info.dwSize.X;
    DWORD written = 0;
    FillConsoleOutputCharacterW(
        m_screen, L' ', static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y),
        {0, 0}, &written);
    SetConsoleCursorPosition(m_screen, {0, 0});
  }

  void TearDown() override { CloseHandle(m_screen); }

  // Runs the program with `arguments` on the console; returns its exit status.
  DWORD Run(const wchar_t* arguments) {
    std::wstring command = L"\"";
    for (const char c : std::string(VARNODEL_CALC_EXE)) command += c == '/' ? L'\\' : wchar_t(c);
    command += L"\" ";
    command += arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      ADD_FAILURE() << "cannot start " << VARNODEL_CALC_EXE;
      return ~DWORD{0};
    }
    WaitForSingleObject(process.hProcess, 30000);
    DWORD status = ~DWORD{0};
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
  }

  std::wstring FirstLine() {
    std::wstring line(static_cast<std::size_t>(m_width), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(m_screen, line.data(), static_cast<DWORD>(line.size()), {0, 0},
                                &read);
    line.resize(read);
    while (!line.empty() && line.back() == L' ') line.pop_back();
    return line;
  }

  HANDLE m_screen = INVALID_HANDLE_VALUE;
  SHORT m_width = 0;
};

TEST_P(ConsoleTest, ShowsTheText) {
  const ConsoleCase& c = GetParam();
  EXPECT_EQ(Run(c.arguments), c.exitStatus);
  EXPECT_EQ(Narrow(FirstLine()), Narrow(c.screen));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ConsoleTest,
    ::testing::Values(ConsoleCase{"Forward", L"1 319 --draws 319", 0, L"63.27"},
                      ConsoleCase{"Unreachable", L"1 319 --percent 100", 0, L"確率99%まで"},
                      ConsoleCase{"JapaneseArgument", L"1 2 --draws 確率", 0, L"0.00"},
                      ConsoleCase{"ErrorOnTheConsole", L"\"\" 319 --draws 319", 1,
                                  L"varnodel-calc: the numerator is empty"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
