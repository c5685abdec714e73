/*
 * Converts between the system's wide strings and UTF-8 or CP932 by way of UTF-16. wchar_t is 16
 * bits on Windows, so units copy one for one and surrogate pairs stay intact.
 */
#include "platform/win32/wide_text.h"

#include "platform/codepage/codepage.h"

namespace {

std::u16string Utf16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

std::wstring WideFromUtf16(std::u16string_view utf16) {
  return std::wstring(utf16.begin(), utf16.end());
}

std::wstring WideFromUtf8(std::string_view utf8) { return WideFromUtf16(Utf8ToUtf16(utf8)); }

std::string Utf8FromWide(std::wstring_view wide) { return Utf16ToUtf8(Utf16(wide)); }

std::wstring WideFromCp932(std::string_view cp932) { return WideFromUtf16(Cp932ToUtf16(cp932)); }

std::string Cp932FromWide(std::wstring_view wide) { return Utf16ToCp932(Utf16(wide)); }
