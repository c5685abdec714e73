// The Windows side of varnodel-calc: main(), the command line read as UTF-16 and handed on as
// UTF-8, and the standard streams: UTF-8 to and from pipes and files, UTF-16 to and from a
// console, so Japanese reads right whatever the console's code page is.

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_command.h"
#include "cli/console.h"
#include "cli/messages.h"
#include "cli/out_of_memory.h"
#include "cli/system_error.h"
#include "platform/codepage/codepage.h"

namespace {

// UTF-16 to UTF-8. An unpaired surrogate keeps its three-byte form, which is not UTF-8, so
// the command reports the text as not UTF-8 instead of guessing a character.
std::string ToUtf8(std::wstring_view wide) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()), LoneSurrogate::kKeep);
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

class Win32Console final : public Console {
 public:
  // `japanese`: the messages are in Japanese, and so should the system's own words be.
  explicit Win32Console(bool japanese) : m_japanese(japanese) {}

  std::ptrdiff_t ReadIn(char* buffer, std::size_t size) override {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (IsConsole(in)) return ReadConsoleText(in, buffer, size);
    DWORD count = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
    if (ReadFile(in, buffer, wanted, &count, nullptr)) return static_cast<std::ptrdiff_t>(count);
    // The writing end of a pipe closed: the end of the input.
    if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
    m_error = GetLastError();
    return -1;
  }

  bool WriteOut(std::string_view utf8) override { return WriteAll(STD_OUTPUT_HANDLE, utf8); }
  bool WriteErr(std::string_view utf8) override { return WriteAll(STD_ERROR_HANDLE, utf8); }
  bool OutIsTerminal() override { return IsConsole(GetStdHandle(STD_OUTPUT_HANDLE)); }
  HelpPlatform Platform() const override { return HelpPlatform::kWindows; }

  bool WriteFile(std::string_view utf8Path, std::string_view bytes) override {
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8Path.data(),
                                         static_cast<int>(utf8Path.size()), nullptr, 0);
    if (size <= 0) {
      m_error = ERROR_INVALID_NAME;
      return false;
    }
    std::wstring path(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8Path.data(),
                        static_cast<int>(utf8Path.size()), path.data(), size);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      m_error = GetLastError();
      return false;
    }
    bool written = true;
    while (written && !bytes.empty()) {
      DWORD count = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
      written = ::WriteFile(file, bytes.data(), chunk, &count, nullptr) && count > 0;
      if (!written) m_error = GetLastError();
      bytes.remove_prefix(written ? count : 0);
    }
    if (!CloseHandle(file) && written) {
      m_error = GetLastError();
      written = false;
    }
    return written;
  }

  // In the language of the messages where the catalogues know the error, else the system's
  // own words in that language (English when Windows has no Japanese ones).
  std::string LastErrorText() override {
    if (const std::optional<SystemError> known = SystemErrorOfWindowsCode(m_error)) {
      return SystemErrorText(*known);
    }
    std::string message = "Windows error " + std::to_string(m_error);
    const DWORD english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const DWORD japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);
    for (const DWORD language : {m_japanese ? japanese : english, english}) {
      wchar_t* text = nullptr;
      const DWORD length = FormatMessageW(
          FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
              FORMAT_MESSAGE_IGNORE_INSERTS,
          nullptr, m_error, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
      const bool found = length > 0 && text != nullptr;
      if (found) {
        std::wstring_view view(text, length);
        while (!view.empty() && (view.back() == L'\r' || view.back() == L'\n' ||
                                 view.back() == L'.' || view.back() == L'\x3002')) {
          view.remove_suffix(1);
        }
        message = ToUtf8(view);
      }
      if (text != nullptr) LocalFree(text);
      if (found) break;
    }
    return message;
  }

 private:
  // Typed text, as UTF-8: the console gives characters, not bytes of its code page.
  std::ptrdiff_t ReadConsoleText(HANDLE in, char* buffer, std::size_t size) {
    while (m_pending.empty()) {
      wchar_t wide[1024];
      DWORD count = 0;
      if (!ReadConsoleW(in, wide, 1024, &count, nullptr)) {
        m_error = GetLastError();
        return -1;
      }
      if (count == 0) return 0;
      std::wstring_view text(wide, count);
      // Ctrl+Z at the start of a line ends the input, as for the system's own tools.
      if (text.starts_with(L"\x1A")) return 0;
      std::wstring unix;
      for (const wchar_t c : text) {
        if (c != L'\r') unix += c;
      }
      m_pending = ToUtf8(unix);
    }
    const std::size_t count = std::min(size, m_pending.size());
    m_pending.copy(buffer, count);
    m_pending.erase(0, count);
    return static_cast<std::ptrdiff_t>(count);
  }

  bool WriteAll(DWORD which, std::string_view utf8) {
    if (utf8.empty()) return true;
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
      m_error = ERROR_INVALID_HANDLE;
      return false;
    }
    if (IsConsole(handle)) {
      const std::u16string text = Utf8ToUtf16(utf8);
      const std::wstring wide(text.begin(), text.end());
      const wchar_t* data = wide.data();
      DWORD left = static_cast<DWORD>(wide.size());
      while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(handle, data, left, &written, nullptr) || written == 0) {
          m_error = GetLastError();
          return false;
        }
        data += written;
        left -= written;
      }
      return true;
    }
    while (!utf8.empty()) {
      DWORD written = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(utf8.size(), 1 << 20));
      if (!::WriteFile(handle, utf8.data(), chunk, &written, nullptr) || written == 0) {
        m_error = GetLastError();
        return false;
      }
      utf8.remove_prefix(written);
    }
    return true;
  }

  bool m_japanese;
  DWORD m_error = 0;
  std::string m_pending;
};

// The arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments() {
  std::vector<std::string> args;
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == nullptr) return args;
  for (int i = 1; i < count; ++i) {
    // Only the start of an argument can matter.
    std::wstring_view arg(argv[i]);
    args.push_back(ToUtf8(arg.substr(0, std::min(arg.size(), kArgumentBytesRead))));
  }
  LocalFree(argv);
  return args;
}

}  // namespace

int main() {
  // The headings follow the locale variables where they are set, as on POSIX, and otherwise
  // the language of the user's Windows.
  const char* lang = std::getenv("LANG");
  if (lang == nullptr && PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE) {
    lang = "ja_JP";
  }
  const HeadingLanguage language =
      HeadingLanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), lang);
  Win32Console console(language == HeadingLanguage::kJapanese);
  // The help and the messages follow the same choice.
  UsePlatformMessages(language);
  const OutOfMemoryGuard outOfMemory(console);
  try {
    const std::vector<std::string> owned = Arguments();
    std::vector<std::string_view> args;
    for (const std::string& arg : owned) {
      args.emplace_back(arg.data(), std::min(arg.size(), kArgumentBytesRead));
    }
    return RunVarnodelCalc(args, language, console);
  } catch (const std::bad_alloc&) {
    return outOfMemory.Report();
  }
}
