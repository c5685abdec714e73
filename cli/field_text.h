#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Checks that a text arriving in pieces is well-formed UTF-8, under the rules of IsValidUtf8
// (no overlong forms, no surrogates, nothing past U+10FFFF). Runs of ASCII are passed over a
// machine word at a time. Never allocates.
class Utf8Check {
 public:
  // Takes the next bytes of the text.
  void Add(std::string_view bytes) noexcept;
  // Whether the bytes added so far are well-formed UTF-8 with no sequence left open.
  bool IsComplete() const noexcept { return !m_failed && m_pending == 0; }
  // Starts a new text.
  void Reset() noexcept { *this = Utf8Check(); }

 private:
  bool m_failed = false;
  std::uint8_t m_pending = 0;  // continuation bytes still expected
  std::uint8_t m_nextMin = 0x80;
  std::uint8_t m_nextMax = 0xBF;
};

// Whether all of `text` is well-formed UTF-8 (Utf8Check over the whole text).
bool IsUtf8(std::string_view text) noexcept;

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
