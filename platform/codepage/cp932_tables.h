#pragma once

#include <cstddef>
#include <cstdint>

// The tables of the table-driven CP932 conversion, generated at build time from the C library's
// iconv CP932 (make_cp932_tables.py).
namespace cp932 {

// The value of a table entry that has no character (U+FFFF is never one of CP932's).
inline constexpr std::uint16_t kCp932NoCharacter = 0xFFFF;
// The code of a character that CP932 lacks (0xFF is no lead byte, so no code is 0xFFFF).
inline constexpr std::uint16_t kCp932NoCode = 0xFFFF;

// The second bytes that kCp932DoubleBytes covers: 0x40 to 0xFC. Any other second byte after a
// lead byte forms no character.
inline constexpr unsigned kTrailByteFirst = 0x40;
inline constexpr unsigned kTrailByteLast = 0xFC;
inline constexpr std::size_t kTrailByteCount = kTrailByteLast - kTrailByteFirst + 1;
// The lead bytes 0x81-0x9F and 0xE0-0xFC.
inline constexpr std::size_t kLeadByteCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

// The position of lead byte `lead` (0x81-0x9F, 0xE0-0xFC) in kCp932DoubleBytes' rows.
constexpr std::size_t LeadByteIndex(unsigned char lead) noexcept {
  return lead <= 0x9F ? std::size_t{lead} - 0x81 : std::size_t{lead} - 0xE0 + (0x9F - 0x81 + 1);
}

// The character of each byte that is no lead byte; kCp932NoCharacter for a byte that has none
// and for the lead bytes.
extern const std::uint16_t kCp932SingleBytes[256];

// The character of lead byte L with second byte T at [LeadByteIndex(L) * kTrailByteCount +
// T - kTrailByteFirst], or kCp932NoCharacter.
extern const std::uint16_t kCp932DoubleBytes[kLeadByteCount * kTrailByteCount];

// A character of the Basic Multilingual Plane and its code: a single byte, lead << 8 | trail,
// or kCp932NoCode.
struct Cp932EncodingException {
  std::uint16_t character;
  std::uint16_t code;
};

// The characters whose code is not the first in byte order, first the single bytes and then the
// pairs, that the two tables above read as the character; in the order of the characters.
extern const Cp932EncodingException kCp932EncodingExceptions[];
extern const std::size_t kCp932EncodingExceptionCount;

}  // namespace cp932
