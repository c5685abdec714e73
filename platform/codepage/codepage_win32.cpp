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

// Characters that iconv's CP932 writes with the code of a look-alike, as the JIS tables of
// Shift-JIS have them, though that code reads back as another character (0x8160 reads as
// U+FF5E, not U+301C). Windows has no form for them; both back ends give these.
struct OneWayForm {
  wchar_t character;
  char bytes[3];
};
constexpr OneWayForm kOneWayForms[] = {
    {L'\u00A2', "\x81\x91"},  // CENT SIGN
    {L'\u00A3', "\x81\x92"},  // POUND SIGN
    {L'\u00A5', "\x5C"},      // YEN SIGN
    {L'\u00AC', "\x81\xCA"},  // NOT SIGN
    {L'\u2014', "\x81\x5C"},  // EM DASH
    {L'\u2016', "\x81\x61"},  // DOUBLE VERTICAL LINE
    {L'\u203E', "\x7E"},      // OVERLINE
    {L'\u2212', "\x81\x7C"},  // MINUS SIGN
    {L'\u301C', "\x81\x60"},  // WAVE DASH
};

// Characters that code page 932 of Windows writes as bytes that read back as no character
// (0x80, 0xA0, 0xFD-0xFF): they have no CP932 form.
bool HasNoForm(wchar_t c) noexcept { return c == 0x0080 || (c >= 0xF8F0 && c <= 0xF8F3); }

const OneWayForm* FindOneWayForm(wchar_t c) noexcept {
  for (const OneWayForm& form : kOneWayForms) {
    if (form.character == c) return &form;
  }
  return nullptr;
}

// Code page 932 of Windows for `wide`, which holds no character of kOneWayForms; "?" for a
// character without a form of its own, never a look-alike.
std::string ConvertRun(std::wstring_view wide) {
  if (wide.empty()) return {};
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
    const std::uint32_t value = cp932::DecodeUtf8(utf8.data() + i, length);
    wide += value < 0x10000 ? static_cast<wchar_t>(value) : L'?';
    i += length;
  }
  std::string out;
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const OneWayForm* form = FindOneWayForm(wide[i]);
    if (form == nullptr && !HasNoForm(wide[i])) continue;
    out += ConvertRun(std::wstring_view(wide).substr(runStart, i - runStart));
    out += form != nullptr ? form->bytes : "?";
    runStart = i + 1;
  }
  out += ConvertRun(std::wstring_view(wide).substr(runStart));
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
      cp932::AppendUtf8(out, 0xFF61u + (lead - 0xA1u));
      ++i;
    } else if (cp932::IsLeadByte(lead) && i + 1 < cp932.size() &&
               cp932::IsTrailByte(static_cast<unsigned char>(cp932[i + 1]))) {
      if (const std::optional<wchar_t> c = DecodeDoubleByte(cp932.data() + i)) {
        cp932::AppendUtf8(out, static_cast<std::uint32_t>(*c));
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
