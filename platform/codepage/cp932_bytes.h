#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Byte-level facts about CP932 and UTF-8 that the conversion back ends share.
namespace cp932 {

// U+FFFD in UTF-8, the text of a CP932 byte sequence that has no character.
inline constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";

// Whether `byte` starts a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsLeadByte(unsigned char byte) noexcept {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Whether `byte` may stand second in a double-byte character (0x40-0x7E, 0x80-0xFC).
constexpr bool IsTrailByte(unsigned char byte) noexcept {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// How many bytes one bad CP932 character at the start of `cp932` covers: two for a lead byte
// with a non-ASCII trail byte, one otherwise, so an ASCII byte after a stray lead byte is kept.
// `cp932` must not be empty.
constexpr std::size_t BadSequenceLength(std::string_view cp932) noexcept {
  if (cp932.size() >= 2 && IsLeadByte(static_cast<unsigned char>(cp932[0]))) {
    const auto trail = static_cast<unsigned char>(cp932[1]);
    if (trail >= 0x80 && IsTrailByte(trail)) return 2;
  }
  return 1;
}

// What the lead byte of a UTF-8 sequence allows: how many continuation bytes follow, and the
// range of the first of them, which excludes overlong forms, surrogates and values past
// U+10FFFF. `valid` is false for a byte that starts no sequence.
struct Utf8Lead {
  bool valid = false;
  std::uint8_t continuations = 0;
  std::uint8_t secondMin = 0x80;
  std::uint8_t secondMax = 0xBF;
};

constexpr Utf8Lead Utf8LeadOf(unsigned char lead) noexcept {
  if (lead < 0x80) return {true, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {true, 1};
  if (lead >= 0xE0 && lead <= 0xEF) {
    return {true, 2, static_cast<std::uint8_t>(lead == 0xE0 ? 0xA0 : 0x80),
            static_cast<std::uint8_t>(lead == 0xED ? 0x9F : 0xBF)};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return {true, 3, static_cast<std::uint8_t>(lead == 0xF0 ? 0x90 : 0x80),
            static_cast<std::uint8_t>(lead == 0xF4 ? 0x8F : 0xBF)};
  }
  return {};
}

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 if there is none (an
// overlong form, a surrogate, a value past U+10FFFF, a cut-off sequence or a stray byte).
// `text` must not be empty.
std::size_t Utf8SequenceLength(std::string_view text) noexcept;

// The scalar value of the well-formed UTF-8 sequence of `length` bytes at `text`, as
// Utf8SequenceLength measured it.
std::uint32_t DecodeUtf8(const char* text, std::size_t length) noexcept;

// Appends the UTF-8 form of `value` (at most U+10FFFF). A surrogate gets its own three-byte
// form, which is no UTF-8.
void AppendUtf8(std::string& out, std::uint32_t value);

}  // namespace cp932
