#include "platform/win32/wide_text.h"

#include <optional>

#include "platform/codepage/codepage.h"
#include "platform/win_vocabulary.h"

std::wstring WideFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int utf8Size = static_cast<int>(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  if (size > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Size, wide.data(), size);
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int wideSize = static_cast<int>(wide.size());
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, utf8.data(), size, nullptr, nullptr);
  }
  return utf8;
}

std::wstring WideFromCp932(std::string_view cp932) { return WideFromUtf8(Cp932ToUtf8(cp932)); }

std::string Cp932FromWide(std::wstring_view wide) {
  // The system's UTF-8 is always well-formed, so the conversion always has a value.
  return Utf8ToCp932(Utf8FromWide(wide)).value_or(std::string());
}
