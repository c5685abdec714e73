// libFuzzer target of the code page conversions (platform/codepage).
//
// Input: the first byte is a read limit in bytes; the rest is read both as UTF-8 and as CP932.
// Checked: the UTF-8 check agrees with a decoder written here from the definition and with
// whether Utf8ToCp932 gives a text; well-formed UTF-8 becomes one CP932 character per
// character, no longer than itself, made only of codes that read back as characters and that
// convert back to the same bytes; the bounded conversion gives the cut of the whole one; any
// bytes read as CP932 give well-formed UTF-8; a cut keeps whole characters, as many as fit,
// and reads as the start of what the whole text reads as. Every violated property prints what failed and aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/require_bytes.h"
#include "platform/codepage/codepage.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The number of characters of `text` when it is well-formed UTF-8: each sequence decoded to
// its scalar value, which must need all of its bytes (no overlong form), lie at most at
// U+10FFFF and be no surrogate. No value otherwise.
std::optional<std::size_t> Utf8Characters(std::string_view text) {
  std::size_t characters = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) {
      length = 1;
      value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      value = lead & 0x1Fu;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      value = lead & 0x0Fu;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      value = lead & 0x07u;
      least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (text.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      value = (value << 6) | (next & 0x3Fu);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return std::nullopt;
    }
    i += length;
    ++characters;
  }
  return characters;
}

bool IsLead(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The number of CP932 characters of `text`, a lead byte taking the byte after it.
std::size_t Cp932Characters(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); i += IsLead(text[i]) ? 2 : 1) ++characters;
  return characters;
}

void CheckUtf8(std::string_view utf8, std::size_t limit) {
  const std::optional<std::size_t> characters = Utf8Characters(utf8);
  Require(IsValidUtf8(utf8) == characters.has_value(), "IsValidUtf8 disagrees with a decoder",
          utf8);
  const std::optional<std::string> cp932 = Utf8ToCp932(utf8);
  Require(cp932.has_value() == characters.has_value(),
          "Utf8ToCp932 converts what is no UTF-8, or refuses UTF-8", utf8);
  if (!cp932) return;

  Require(cp932->size() <= utf8.size(), "the CP932 text is longer than the UTF-8", utf8);
  Require(Cp932Characters(*cp932) == *characters, "not one CP932 character per character", utf8);
  const std::string back = Cp932ToUtf8(*cp932);
  Require(back.find(kReplacement) == std::string::npos,
          "Utf8ToCp932 gave a code that reads back as no character", utf8);
  Require(Utf8ToCp932(back) == cp932, "the CP932 text does not convert back to itself", utf8);

  Require(Utf8ToCp932Prefix(utf8, limit) == std::string(TruncateCp932(*cp932, limit)),
          "the bounded conversion differs from the cut of the whole", utf8);
}

void CheckCp932(std::string_view cp932, std::size_t limit) {
  const std::string utf8 = Cp932ToUtf8(cp932);
  Require(IsValidUtf8(utf8), "Cp932ToUtf8 gave no well-formed UTF-8", cp932);
  Require(Utf8ToCp932(utf8).has_value(), "a decoded text does not convert again", cp932);

  const std::string_view cut = TruncateCp932(cp932, limit);
  Require(cut.data() == cp932.data() && cut.size() <= cp932.size(), "a cut is no prefix", cp932);
  if (cp932.size() <= limit) {
    Require(cut.size() == cp932.size(), "a text that fits was cut", cp932);
    return;
  }
  Require(cut.size() <= limit, "a cut is over the limit", cp932);
  // On a character boundary, and the next character would not have fitted.
  std::size_t end = 0;
  while (end < cut.size()) end += IsLead(cp932[end]) ? 2 : 1;
  Require(end == cut.size(), "a cut splits a double-byte character", cp932);
  Require(end + (IsLead(cp932[end]) ? 2 : 1) > limit, "a cut keeps less than fits", cp932);
  Require(utf8.starts_with(Cp932ToUtf8(cut)), "a cut reads as other than the start", cp932);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t limit = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckUtf8(bytes, limit);
  CheckCp932(bytes, limit);
  return 0;
}
