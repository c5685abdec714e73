// UTF-16 <-> CP932 through the system's code page 932, UTF-8 through UTF-16. The code page is
// named, so the result never depends on the system's ANSI code page, and each CP932 character is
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

// CP932 for `units`, UTF-16 units in which every character beyond the Basic Multilingual Plane
// and every lone surrogate already stands as one "?": CP932 has no character there, and the
// conversion would otherwise see surrogates.
std::string ToCp932(std::wstring_view units) {
  std::string out;
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const OneWayForm* form = FindOneWayForm(units[i]);
    if (form == nullptr && !HasNoForm(units[i])) continue;
    out += ConvertRun(units.substr(runStart, i - runStart));
    out += form != nullptr ? form->bytes : "?";
    runStart = i + 1;
  }
  out += ConvertRun(units.substr(runStart));
  return out;
}

bool IsSurrogate(char16_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) return std::nullopt;
  std::wstring units;
  units.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = cp932::Utf8SequenceLength(utf8.substr(i));
    const std::uint32_t value = cp932::DecodeUtf8(utf8.data() + i, length);
    units += value < 0x10000 ? static_cast<wchar_t>(value) : L'?';
    i += length;
  }
  return ToCp932(units);
}

std::string Utf16ToCp932(std::u16string_view utf16) {
  std::wstring units;
  units.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (!IsSurrogate(unit)) {
      units += static_cast<wchar_t>(unit);
      continue;
    }
    // A pair is one character, beyond the Basic Multilingual Plane; a lone half none.
    if (unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      ++i;
    }
    units += L'?';
  }
  return ToCp932(units);
}

std::u16string Cp932ToUtf16(std::string_view cp932) {
  std::u16string out;
  out.reserve(cp932.size());
  for (std::size_t i = 0; i < cp932.size();) {
    const auto lead = static_cast<unsigned char>(cp932[i]);
    if (lead < 0x80) {
      out += static_cast<char16_t>(lead);
      ++i;
    } else if (lead >= 0xA1 && lead <= 0xDF) {
      // Half-width katakana, U+FF61 to U+FF9F.
      out += static_cast<char16_t>(0xFF61u + (lead - 0xA1u));
      ++i;
    } else if (cp932::IsLeadByte(lead) && i + 1 < cp932.size() &&
               cp932::IsTrailByte(static_cast<unsigned char>(cp932[i + 1]))) {
      if (const std::optional<wchar_t> c = DecodeDoubleByte(cp932.data() + i)) {
        out += static_cast<char16_t>(*c);
        i += 2;
      } else {
        out += u'\uFFFD';
        i += cp932::BadSequenceLength(cp932.substr(i));
      }
    } else {
      out += u'\uFFFD';
      ++i;
    }
  }
  return out;
}

// Every character of code page 932 is in the Basic Multilingual Plane: one unit each.
std::string Cp932ToUtf8(std::string_view cp932) { return Utf16ToUtf8(Cp932ToUtf16(cp932)); }
