#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversion between UTF-8 and the dialogs' code page, CP932 (Shift-JIS). Qt-free.

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view text) noexcept;

// UTF-8 to CP932. A character with no CP932 form becomes "?". Returns no value when `utf8`
// is not well-formed UTF-8.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// CP932 to UTF-8. A byte sequence that is not CP932 becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// The longest prefix of `cp932` of at most `maxBytes` bytes that does not split a
// double-byte character.
std::string_view TruncateCp932(std::string_view cp932, std::size_t maxBytes) noexcept;
