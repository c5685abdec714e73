// UTF-8 <-> CP932 through the system's code page 932. The UTF-8 side is decoded and encoded
// here, so the result never depends on the system's ANSI code page, and each CP932 character is
// checked on its own, so bytes that Windows would map to private or control characters (0x80,
// 0xA0, 0xFD-0xFF) come out as U+FFFD, as they do through iconv.

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/codepage/codepage.h"
#include "platform/codepage/cp932_bytes.h"

namespace {

constexpr UINT kCodePage932 = 932;

// The scalar value of the well-formed UTF-8 sequence of `length` bytes at `text`.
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

// The one UTF-16 unit of a CP932 double-byte character, or no value when code page 932 has no
// character for the pair.
std::optional<wchar_t> DecodeDoubleByte(const char* pair) noexcept {
  wchar_t wide[2] = {};
  const int count = MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, pair, 2, wide, 2);
  if (count != 1) return std::nullopt;
  return wide[0];
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) return std::nullopt;
  // CP932 has no character beyond the Basic Multilingual Plane, so such a character becomes
  // "?" before the conversion, as one unit: the conversion would otherwise see two surrogates.
  std::wstring wide;
  wide.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = cp932::Utf8SequenceLength(utf8.substr(i));
    const std::uint32_t value = DecodeUtf8(utf8.data() + i, length);
    wide += value < 0x10000 ? static_cast<wchar_t>(value) : L'?';
    i += length;
  }
  if (wide.empty()) return std::string();

  // No best fit: a character without a form of its own becomes "?", never a look-alike.
  const int wideSize = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize,
                                       nullptr, 0, "?", &usedDefault);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size <= 0 || WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize,
                                       out.data(), size, "?", &usedDefault) != size) {
    // Without code page 932 only ASCII, which CP932 shares, has a known form.
    out.clear();
    for (const wchar_t c : wide) out += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 3);
  for (std::size_t i = 0; i < cp932.size();) {
    const auto lead = static_cast<unsigned char>(cp932[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
    } else if (lead >= 0xA1 && lead <= 0xDF) {
      // Half-width katakana, U+FF61 to U+FF9F.
      AppendUtf8(out, 0xFF61u + (lead - 0xA1u));
      ++i;
    } else if (cp932::IsLeadByte(lead) && i + 1 < cp932.size() &&
               cp932::IsTrailByte(static_cast<unsigned char>(cp932[i + 1]))) {
      if (const std::optional<wchar_t> c = DecodeDoubleByte(cp932.data() + i)) {
        AppendUtf8(out, static_cast<std::uint32_t>(*c));
        i += 2;
      } else {
        out += cp932::kReplacementUtf8;
        i += cp932::BadSequenceLength(cp932.substr(i));
      }
    } else {
      out += cp932::kReplacementUtf8;
      ++i;
    }
  }
  return out;
}
