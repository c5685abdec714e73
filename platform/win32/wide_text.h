#pragma once

#include <string>
#include <string_view>

// The wide (UTF-16) texts of the system's W functions beside the resources' UTF-8 and the
// dialogs' CP932, converted by the code page library, so a text converts the same way as on
// every other platform, whatever the system's ANSI code page is.

// The platform's UTF-16 as the system's wide characters, unit for unit.
std::wstring WideFromUtf16(std::u16string_view utf16);

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

// CP932 to UTF-16; a byte sequence that is not CP932 becomes U+FFFD.
std::wstring WideFromCp932(std::string_view cp932);

// UTF-16 to CP932; a character with no CP932 form (an emoji, 𠀋, a lone surrogate) becomes
// "?", one byte per character.
std::string Cp932FromWide(std::wstring_view wide);
