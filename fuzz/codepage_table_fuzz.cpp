// libFuzzer target of the browser's CP932 (the tables of codepage_table.cpp, generated from
// iconv's when the program is built) against glibc's iconv itself, over any text.
//
// Input: any bytes, read as UTF-8 (when well-formed) and as CP932. Checked: UTF-8 to CP932 is,
// character by character, what iconv gives, or "?" where iconv has no code or gives one that
// reads back as no character (U+0080, U+F8F0-U+F8F3); CP932 to UTF-8 is iconv's reading of each
// character, with U+FFFD for what iconv cannot read (a lead byte and a non-ASCII trail byte as
// one, any other bad byte alone) and for those same four codes; the tag characters, which
// iconv drops without a trace, are "?" too. Every violated property prints
// what failed and aborts.

#include <iconv.h>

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

// iconv's conversion of all of `in`, or none when it cannot convert it.
std::optional<std::string> Iconv(iconv_t converter, std::string_view in) {
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  std::string inCopy(in);
  char out[64];
  char* inPointer = inCopy.data();
  std::size_t inLeft = inCopy.size();
  char* outPointer = out;
  std::size_t outLeft = sizeof out;
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) ||
      inLeft != 0) {
    return std::nullopt;
  }
  return std::string(out, static_cast<std::size_t>(outPointer - out));
}

// The UTF-8 of the characters whose CP932 codes read back as no character on Windows.
bool IsNoCharacter(std::string_view utf8) {
  return utf8 == "\xC2\x80" || utf8 == "\xEF\xA3\xB0" || utf8 == "\xEF\xA3\xB1" ||
         utf8 == "\xEF\xA3\xB2" || utf8 == "\xEF\xA3\xB3";
}

bool IsLead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const iconv_t toCp932 = iconv_open("CP932", "UTF-8");
  static const iconv_t fromCp932 = iconv_open("UTF-8", "CP932");
  Require(toCp932 != reinterpret_cast<iconv_t>(-1) && fromCp932 != reinterpret_cast<iconv_t>(-1),
          "iconv has no CP932");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (IsValidUtf8(bytes)) {
    std::string expected;
    for (std::size_t i = 0; i < bytes.size();) {
      const std::size_t length = Utf8Length(static_cast<unsigned char>(bytes[i]));
      const std::string_view character = bytes.substr(i, length);
      const std::optional<std::string> code = Iconv(toCp932, character);
      expected += code && !code->empty() && !IsNoCharacter(character) ? *code : "?";
      i += length;
    }
    const std::optional<std::string> table = Utf8ToCp932(bytes);
    Require(table.has_value(), "well-formed UTF-8 refused", bytes);
    Require(*table == expected, "UTF-8 to CP932 differs from iconv's", bytes);
  }

  std::string expected;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 1;
    std::optional<std::string> character;
    if (IsLead(byte) && i + 1 < bytes.size()) {
      character = Iconv(fromCp932, bytes.substr(i, 2));
      // A bad pair with a non-ASCII trail byte (0x80-0xFC) counts as one character.
      const auto trail = static_cast<unsigned char>(bytes[i + 1]);
      if (character || (trail >= 0x80 && trail <= 0xFC)) length = 2;
    } else if (!IsLead(byte)) {
      character = Iconv(fromCp932, bytes.substr(i, 1));
    }
    expected += character && !IsNoCharacter(*character) ? *character : "\xEF\xBF\xBD";
    i += length;
  }
  Require(Cp932ToUtf8(bytes) == expected, "CP932 to UTF-8 differs from iconv's", bytes);
  return 0;
}
