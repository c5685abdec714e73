/*
 * Converts field texts between UTF-8 and CP932 and makes texts fit to be shown in messages.
 * Conversion back to UTF-8 tries the cheap cases first, ASCII and the calculator's own message,
 * before the codepage routine.
 */
#include "cli/field_text.h"

#include <cstddef>
#include <cstring>
#include <optional>

#include "calc/fields.h"
#include "calc/resolve.h"
#include "platform/codepage/codepage.h"

namespace {

// The top bit of each of eight bytes; ASCII bytes all have it clear.
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

}  // namespace

bool IsAscii(std::string_view text) noexcept {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    // Copied because the text need not be aligned for a 64-bit read. Of 11 bytes, 8 are tested
    // here and 3 in the loop below.
    std::memcpy(&word, text.data() + i, sizeof word);
    if ((word & kHighBits) != 0) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  }
  return true;
}

namespace {

void AppendHex(std::string& out, unsigned value, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // Starts at the highest digit: 0x1B with two digits gives 1 at shift 4, then B at shift 0.
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
    out.push_back(kDigits[(value >> shift) & 0xF]);
}

}  // namespace

std::string FieldTextFromUtf8(std::string_view utf8) {
  // Bad UTF-8 becomes an empty text without notice, so a caller that must report it has to check
  // first.
  return Utf8ToCp932Prefix(utf8, kFieldMaxTextBytes).value_or(std::string());
}

std::string FieldTextToUtf8(std::string_view cp932) {
  std::string out;
  AppendFieldTextAsUtf8(out, cp932);
  return out;
}

void AppendFieldTextAsUtf8(std::string& out, std::string_view cp932) {
  if (IsAscii(cp932)) {
    out += cp932;
  } else if (cp932 == kUnreachableText) {
    // The calculator's one text of its own, known without a conversion.
    out +=
        "\xE7\xA2\xBA\xE7\x8E\x87"      // 確率
        "99%\xE3\x81\xBE\xE3\x81\xA7";  // 99%まで
  } else {
    out += Cp932ToUtf8(cp932);
  }
}

// A tab becomes \x09. Backslashes are doubled, so a typed "\x09" stays distinct from an escaped
// tab.
std::string EscapeControls(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      AppendHex(out, byte, 2);
    } else if (byte == '\\') {
      out += "\\\\";
    } else if (byte == 0xC2 && i + 1 < utf8.size() &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      // U+0080 to U+009F: 0xC2 followed by 0x80 to 0x9F.
      out += "\\u00";
      AppendHex(out, static_cast<unsigned char>(utf8[++i]), 2);
    } else {
      out.push_back(utf8[i]);
    }
  }
  return out;
}
