// UTF-8 <-> CP932 through tables generated at build time from iconv's CP932, for a C library
// that has no CP932 of its own. Reading is a look-up per byte or pair; writing looks each
// character up in the tables read backwards, built once, with the exceptions applied.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/codepage/codepage.h"
#include "platform/codepage/cp932_bytes.h"
#include "platform/codepage/cp932_tables.h"

namespace {

using cp932::kCp932NoCharacter;
using cp932::kCp932NoCode;

using CodeTable = std::array<std::uint16_t, 0x10000>;

// The code of every character of the Basic Multilingual Plane: the first in byte order that
// reads as the character, then the exceptions.
CodeTable MakeCodeTable() {
  CodeTable codes;
  codes.fill(kCp932NoCode);
  for (unsigned byte = 0; byte < 0x100; ++byte) {
    const std::uint16_t character = cp932::kCp932SingleBytes[byte];
    if (character != kCp932NoCharacter && codes[character] == kCp932NoCode) {
      codes[character] = static_cast<std::uint16_t>(byte);
    }
  }
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!cp932::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    const std::uint16_t* row =
        cp932::kCp932DoubleBytes +
        cp932::LeadByteIndex(static_cast<unsigned char>(lead)) * cp932::kTrailByteCount;
    for (std::size_t i = 0; i < cp932::kTrailByteCount; ++i) {
      const std::uint16_t character = row[i];
      if (character != kCp932NoCharacter && codes[character] == kCp932NoCode) {
        codes[character] = static_cast<std::uint16_t>(lead << 8 | (cp932::kTrailByteFirst + i));
      }
    }
  }
  for (std::size_t i = 0; i < cp932::kCp932EncodingExceptionCount; ++i) {
    const cp932::Cp932EncodingException& exception = cp932::kCp932EncodingExceptions[i];
    codes[exception.character] = exception.code;
  }
  return codes;
}

const CodeTable& Codes() {
  static const CodeTable codes = MakeCodeTable();
  return codes;
}

// The character of the pair `lead` (a lead byte), `second`, or kCp932NoCharacter.
std::uint16_t PairCharacter(unsigned char lead, unsigned char second) noexcept {
  if (second < cp932::kTrailByteFirst || second > cp932::kTrailByteLast) return kCp932NoCharacter;
  return cp932::kCp932DoubleBytes[cp932::LeadByteIndex(lead) * cp932::kTrailByteCount + second -
                                  cp932::kTrailByteFirst];
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) return std::nullopt;
  const CodeTable& codes = Codes();
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = cp932::Utf8SequenceLength(utf8.substr(i));
    const std::uint32_t character = cp932::DecodeUtf8(utf8.data() + i, length);
    i += length;
    // CP932 has no character beyond the Basic Multilingual Plane.
    const std::uint16_t code = character < 0x10000 ? codes[character] : kCp932NoCode;
    if (code == kCp932NoCode) {
      out += '?';
    } else if (code < 0x100) {
      out += static_cast<char>(code);
    } else {
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    }
  }
  return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 3);
  for (std::size_t i = 0; i < cp932.size();) {
    const auto lead = static_cast<unsigned char>(cp932[i]);
    std::uint16_t character = kCp932NoCharacter;
    std::size_t length = 1;
    if (!cp932::IsLeadByte(lead)) {
      character = cp932::kCp932SingleBytes[lead];
    } else if (i + 1 < cp932.size()) {
      character = PairCharacter(lead, static_cast<unsigned char>(cp932[i + 1]));
      length = 2;
    }
    if (character == kCp932NoCharacter) {
      out += cp932::kReplacementUtf8;
      i += cp932::BadSequenceLength(cp932.substr(i));
    } else {
      cp932::AppendUtf8(out, character);
      i += length;
    }
  }
  return out;
}

std::string Utf16ToCp932(std::u16string_view utf16) {
  // The UTF-8 of Utf16ToUtf8 is always well-formed, so the conversion always has a value.
  return Utf8ToCp932(Utf16ToUtf8(utf16)).value_or(std::string());
}

std::u16string Cp932ToUtf16(std::string_view cp932) { return Utf8ToUtf16(Cp932ToUtf8(cp932)); }
