// The Windows entry of varnodel-calc: the command line is read as UTF-16 and handed on as
// UTF-8; the texts go out as UTF-8 to pipes and files and as UTF-16 to a console, so Japanese
// reads right whatever the console's code page is.

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_command.h"

namespace {

// UTF-16 to UTF-8. An unpaired surrogate keeps its three-byte form, which is not UTF-8, so
// the command reports the argument as not UTF-8 instead of guessing a character.
std::string ToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size() * 3);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = wide[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
        wide[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(wide[i + 1]) - 0xDC00);
      ++i;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments() {
  std::vector<std::string> args;
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == nullptr) return args;
  for (int i = 1; i < count; ++i) args.push_back(ToUtf8(argv[i]));
  LocalFree(argv);
  return args;
}

// Writes all of `utf8` to a standard handle: as UTF-16 to a console, as the bytes themselves to
// anything else. Returns whether everything was written.
bool WriteAll(DWORD which, std::string_view utf8) {
  if (utf8.empty()) return true;
  const HANDLE handle = GetStdHandle(which);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return false;
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    const wchar_t* data = wide.data();
    DWORD left = static_cast<DWORD>(wide.size());
    while (left > 0) {
      DWORD written = 0;
      if (!WriteConsoleW(handle, data, left, &written, nullptr) || written == 0) return false;
      data += written;
      left -= written;
    }
    return true;
  }
  const char* data = utf8.data();
  DWORD left = static_cast<DWORD>(utf8.size());
  while (left > 0) {
    DWORD written = 0;
    if (!WriteFile(handle, data, left, &written, nullptr) || written == 0) return false;
    data += written;
    left -= written;
  }
  return true;
}

}  // namespace

int main() {
  const std::vector<std::string> args = Arguments();
  const CalcCommandResult result = RunCalcCommand(args);
  const bool outWritten = WriteAll(STD_OUTPUT_HANDLE, result.out);
  WriteAll(STD_ERROR_HANDLE, result.err);
  if (!outWritten) {
    WriteAll(STD_ERROR_HANDLE, "varnodel-calc: cannot write the result\n");
    return kExitNoResult;
  }
  return result.exitStatus;
}
