#pragma once

#include <string>
#include <string_view>

// Whether every byte of `text` is ASCII (below 0x80).
bool IsAscii(std::string_view text) noexcept;

// The CP932 text a field holds when `utf8` (well-formed UTF-8) is typed into it: converted
// (no CP932 form gives "?") and cut to kFieldMaxTextBytes bytes without splitting a double-byte
// character. Converts only the characters the field can keep.
std::string FieldTextFromUtf8(std::string_view utf8);

// A CP932 text in UTF-8 (ASCII copied as it is; a byte sequence that is not CP932 gives
// U+FFFD).
std::string FieldTextToUtf8(std::string_view cp932);
// Appends FieldTextToUtf8(cp932) to `out`.
void AppendFieldTextAsUtf8(std::string& out, std::string_view cp932);

// `utf8` (well-formed UTF-8) made safe to echo to a terminal: C0 control characters and DEL
// show as \xHH, C1 control characters (U+0080 to U+009F) as \uHHHH, and a backslash as \\,
// so that what is shown is unambiguous. Every other character is kept.
std::string EscapeControls(std::string_view utf8);
