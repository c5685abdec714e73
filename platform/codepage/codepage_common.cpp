// The parts of the code-page conversion that need no conversion tables.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codepage/codepage.h"
#include "platform/codepage/cp932_bytes.h"

namespace cp932 {

std::size_t Utf8SequenceLength(std::string_view text) noexcept {
  const auto byteAt = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byteAt(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range of the second byte excludes overlong forms, surrogates and values past U+10FFFF.
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondMin = 0xA0;
    if (lead == 0xED) secondMax = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondMin = 0x90;
    if (lead == 0xF4) secondMax = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byteAt(1) < secondMin || byteAt(1) > secondMax) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byteAt(i) < 0x80 || byteAt(i) > 0xBF) return 0;
  }
  return length;
}

std::uint32_t DecodeUtf8(const char* text, std::size_t length) noexcept {
  const auto byteAt = [text](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
  };
  if (length == 1) return byteAt(0);
  std::uint32_t value = byteAt(0) & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byteAt(i) & 0x3Fu);
  return value;
}

void AppendUtf8(std::string& out, std::uint32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

}  // namespace cp932

bool IsValidUtf8(std::string_view text) noexcept {
  while (!text.empty()) {
    const std::size_t length = cp932::Utf8SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::optional<std::string> Utf8ToCp932Prefix(std::string_view utf8, std::size_t maxBytes) {
  // Every character gives at least one CP932 byte, so maxBytes + 1 characters reach past what
  // the read keeps.
  std::size_t end = 0;
  std::size_t characters = 0;
  bool ascii = true;
  while (end < utf8.size() && characters <= maxBytes) {
    const std::size_t length = cp932::Utf8SequenceLength(utf8.substr(end));
    if (length == 0) return std::nullopt;
    ascii = ascii && length == 1;
    end += length;
    ++characters;
  }
  const std::string_view head = utf8.substr(0, end);
  // CP932 shares ASCII byte for byte, and no ASCII byte is a lead byte.
  if (ascii) return std::string(head.substr(0, std::min(head.size(), maxBytes)));
  std::optional<std::string> cp932 = Utf8ToCp932(head);
  if (cp932) cp932->resize(TruncateCp932(*cp932, maxBytes).size());
  return cp932;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  utf8.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    std::uint32_t value = utf16[i];
    if (value >= 0xD800 && value <= 0xDFFF) {
      const bool pair = value <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                        utf16[i + 1] <= 0xDFFF;
      if (pair) {
        value = 0x10000 + ((value - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u);
        ++i;
      } else {
        value = 0xFFFD;
      }
    }
    cp932::AppendUtf8(utf8, value);
  }
  return utf8;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string utf16;
  utf16.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::size_t length = cp932::Utf8SequenceLength(utf8);
    const std::uint32_t value = length > 0 ? cp932::DecodeUtf8(utf8.data(), length) : 0xFFFD;
    if (value >= 0x10000) {
      utf16 += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
      utf16 += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
    } else {
      utf16 += static_cast<char16_t>(value);
    }
    utf8.remove_prefix(length > 0 ? length : 1);
  }
  return utf16;
}

std::string Utf16ToCp932(std::u16string_view utf16) {
  // The UTF-8 of Utf16ToUtf8 is always well-formed, so the conversion always has a value.
  return Utf8ToCp932(Utf16ToUtf8(utf16)).value_or(std::string());
}

std::u16string Cp932ToUtf16(std::string_view cp932) { return Utf8ToUtf16(Cp932ToUtf8(cp932)); }

std::string_view TruncateCp932(std::string_view cp932, std::size_t maxBytes) noexcept {
  if (cp932.size() <= maxBytes) return cp932;
  std::size_t end = 0;
  while (end < cp932.size()) {
    const std::size_t length = cp932::IsLeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + length > maxBytes) break;
    end += length;
  }
  return cp932.substr(0, end);
}
