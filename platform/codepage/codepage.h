#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every Unicode primitive of the program (validating, decoding and encoding UTF-8 and UTF-16)
// and conversion between them and the dialogs' code page, CP932 (Shift-JIS), free of any
// toolkit.
// Three back ends give the same results: glibc's iconv "CP932" on Linux; on Windows the
// system's own code page 932 (MultiByteToWideChar / WideCharToMultiByte), whatever the
// system's ANSI code page is; and, for a C library without CP932 (emscripten's), tables
// generated from iconv's CP932 when the program is built. Safe to call from any thread; none of
// these throws except on allocation failure. Should iconv lack its CP932 module, only ASCII
// converts and every other character takes the replacement ("?" or U+FFFD).

// Checks that a text arriving in pieces is well-formed UTF-8: no overlong forms, no
// surrogates, nothing past U+10FFFF, no cut-off sequence. Runs of ASCII are passed over a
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

// Whether `text` is well-formed UTF-8 (Utf8Check over the whole text).
bool IsValidUtf8(std::string_view text) noexcept;

// UTF-8 to CP932. A character with no CP932 form (an emoji, 𠀋) becomes "?", one byte per
// character; so do U+0080 and U+F8F0-U+F8F3, whose Windows codes read back as no character.
// Nine characters take the code of their look-alike in the JIS tables, as iconv gives them
// (U+301C WAVE DASH is 0x8160, which reads back as U+FF5E; U+00A5 YEN SIGN is 0x5C). Returns no
// value when `utf8` is not well-formed UTF-8; never guesses.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// The CP932 text a field read of at most `maxBytes` bytes keeps of `utf8`: for well-formed
// UTF-8 the same as TruncateCp932(*Utf8ToCp932(utf8), maxBytes), with the same "?" for a
// character that has no CP932 form. It looks at no more than the first maxBytes + 1 characters
// of `utf8` (so at most 4 * (maxBytes + 1) bytes) and converts only those, so its cost is
// bounded by `maxBytes` whatever the length of `utf8`; ASCII is copied without a conversion.
// Returns no value when the characters it looks at are not well-formed UTF-8; it says nothing
// about the bytes after them, which a caller that needs to know checks with IsValidUtf8.
std::optional<std::string> Utf8ToCp932Prefix(std::string_view utf8, std::size_t maxBytes);

// CP932 to UTF-8. A byte sequence that is not CP932 becomes U+FFFD: a lead byte with a
// non-ASCII trail byte counts as one character, any other bad byte as one, so an ASCII byte
// after a stray lead byte is kept.
std::string Cp932ToUtf8(std::string_view cp932);

// What UTF-16 to UTF-8 makes of a surrogate that is not half of a pair: U+FFFD, or its own
// three-byte form, which is no UTF-8 (IsValidUtf8 rejects it), for a caller that must report
// the text as not Unicode rather than guess a character.
enum class LoneSurrogate { kReplace, kKeep };

// UTF-16 to UTF-8; a lone surrogate as `lone` says.
std::string Utf16ToUtf8(std::u16string_view utf16, LoneSurrogate lone = LoneSurrogate::kReplace);

// UTF-8 to UTF-16. A byte that starts no well-formed sequence becomes U+FFFD, one per byte.
std::u16string Utf8ToUtf16(std::string_view utf8);

// UTF-16 to CP932, as Utf8ToCp932 converts each character; a lone surrogate becomes "?". In one
// step where the system converts UTF-16 itself (Windows).
std::string Utf16ToCp932(std::u16string_view utf16);

// How many UTF-16 units the first `maxCharacters` characters of `utf16` take: a surrogate pair
// is one character, a lone surrogate one too. Looks at no more than those units.
std::size_t Utf16PrefixUnits(std::u16string_view utf16, std::size_t maxCharacters) noexcept;

// The CP932 text a field read of at most `maxBytes` bytes keeps of `utf16`: the same as
// TruncateCp932(Utf16ToCp932(utf16), maxBytes). It looks at no more than the first maxBytes + 1
// characters of `utf16` (a surrogate pair is one) and converts only those, so its cost is
// bounded by `maxBytes` whatever the length of `utf16`; ASCII is copied without a conversion.
std::string Utf16ToCp932Prefix(std::u16string_view utf16, std::size_t maxBytes);

// CP932 to UTF-16, with the U+FFFD of Cp932ToUtf8 for what is not CP932. In one step where the
// system converts to UTF-16 itself (Windows).
std::u16string Cp932ToUtf16(std::string_view cp932);

// The longest prefix of `cp932` of at most `maxBytes` bytes that does not split a
// double-byte character. A lead byte (0x81-0x9F, 0xE0-0xFC) always starts a double-byte
// character, whatever byte follows it; a lead byte as the last byte of `cp932` is kept when
// the whole text fits.
std::string_view TruncateCp932(std::string_view cp932, std::size_t maxBytes) noexcept;
