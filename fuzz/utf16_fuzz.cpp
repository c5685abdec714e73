// libFuzzer target of the UTF-16 conversions the desktop backends use (platform/codepage):
// Utf16ToUtf8, Utf8ToUtf16, Utf16ToCp932, Utf16ToCp932Prefix, Utf16PrefixUnits and
// Cp932ToUtf16.
//
// Input: the first byte is a limit (of bytes or characters); the rest is read as UTF-16 units
// (little-endian pairs of bytes) and as CP932 bytes. Checked: UTF-16 to UTF-8 and back gives
// the units again with each lone surrogate as U+FFFD; the form that keeps lone surrogates is
// well-formed UTF-8 exactly when there is none, and otherwise differs only there; UTF-16 to
// CP932 equals UTF-8 to CP932 of the same text; the bounded conversion gives the cut of the
// whole one; the prefix of N characters ends on a character's end; CP932 to UTF-16 equals CP932
// to UTF-8 to UTF-16. Every violated property prints what failed and aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codepage/codepage.h"

namespace {

void Require(bool ok, const char* what, std::u16string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "utf16_fuzz: %s [", what);
  for (const char16_t unit : detail) std::fprintf(stderr, "%04x ", static_cast<unsigned>(unit));
  std::fprintf(stderr, "]\n");
  std::abort();
}

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// `units` with every surrogate that is not half of a pair as U+FFFD; whether there was one.
std::u16string WithoutLoneSurrogates(std::u16string_view units, bool& lone) {
  std::u16string out;
  lone = false;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (IsHigh(units[i]) && i + 1 < units.size() && IsLow(units[i + 1])) {
      out += units[i];
      out += units[++i];
    } else if (IsHigh(units[i]) || IsLow(units[i])) {
      out += u'\uFFFD';
      lone = true;
    } else {
      out += units[i];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t limit = data[0];
  std::u16string units;
  for (std::size_t i = 1; i + 1 < size; i += 2) {
    units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  }
  bool lone = false;
  const std::u16string clean = WithoutLoneSurrogates(units, lone);

  const std::string utf8 = Utf16ToUtf8(units);
  Require(IsValidUtf8(utf8), "UTF-16 to UTF-8 is not UTF-8", units);
  Require(Utf8ToUtf16(utf8) == clean, "UTF-16 to UTF-8 and back is not the text", units);
  const std::string kept = Utf16ToUtf8(units, LoneSurrogate::kKeep);
  Require(IsValidUtf8(kept) == !lone, "the kept form is UTF-8 though a surrogate is lone",
          units);
  Require(!lone ? kept == utf8 : kept != utf8, "the kept form differs where it should not",
          units);

  const std::optional<std::string> viaUtf8 = Utf8ToCp932(utf8);
  Require(viaUtf8.has_value(), "well-formed UTF-8 has no CP932", units);
  const std::string cp932 = Utf16ToCp932(units);
  // A lone surrogate is "?" in one step and U+FFFD (no CP932 form: "?") in the other.
  Require(cp932 == *viaUtf8, "UTF-16 to CP932 differs from UTF-8 to CP932", units);
  Require(Utf16ToCp932Prefix(units, limit) == TruncateCp932(cp932, limit),
          "the bounded conversion is not the cut of the whole", units);

  const std::size_t prefix = Utf16PrefixUnits(units, limit);
  Require(prefix <= units.size(), "a prefix longer than the text", units);
  Require(prefix == units.size() || !(IsLow(units[prefix]) && prefix > 0 && IsHigh(units[prefix - 1])),
          "a prefix that splits a pair", units);

  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::u16string fromCp932 = Cp932ToUtf16(bytes);
  Require(fromCp932 == Utf8ToUtf16(Cp932ToUtf8(bytes)), "CP932 to UTF-16 differs from via UTF-8",
          fromCp932);
  bool loneInCp932 = false;
  WithoutLoneSurrogates(fromCp932, loneInCp932);
  Require(!loneInCp932, "CP932 gives a lone surrogate", fromCp932);
  return 0;
}
