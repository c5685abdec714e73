// The parts of the code-page conversion that need no conversion tables.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/codepage/codepage.h"
#include "platform/codepage/cp932_bytes.h"

namespace cp932 {

// Returns 0 for an ill-formed or cut-off sequence. `text` must not be empty, since its first byte
// is read before any size check.
std::size_t Utf8SequenceLength(std::string_view text) noexcept {
  const auto byteAt = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const Utf8Lead lead = Utf8LeadOf(byteAt(0));
  if (!lead.valid) return 0;
  const std::size_t length = 1u + lead.continuations;
  if (text.size() < length) return 0;
  if (length == 1) return 1;
  // Only the second byte has limits that depend on the lead byte; this is where overlong forms and
  // surrogates fall out, such as ED A0 80, which would decode to U+D800.
  if (byteAt(1) < lead.secondMin || byteAt(1) > lead.secondMax) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byteAt(i) < 0x80 || byteAt(i) > 0xBF) return 0;
  }
  return length;
}

// Checks nothing itself: `length` must be a non-zero result of Utf8SequenceLength for the same
// bytes.
std::uint32_t DecodeUtf8(const char* text, std::size_t length) noexcept {
  const auto byteAt = [text](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
  };
  if (length == 1) return byteAt(0);
  // The shift leaves just the payload bits of the lead byte. For E3 80 9C the mask is 0x0F, and
  // the parts 0x3, 0x00 and 0x1C join to 0x301C. A single byte is returned earlier because this
  // mask would cut off its bit 6.
  std::uint32_t value = byteAt(0) & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byteAt(i) & 0x3Fu);
  return value;
}

// A surrogate value is not refused but takes the three-byte branch; Utf16ToUtf8 relies on that for
// LoneSurrogate::kKeep.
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

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

}  // namespace

// The state lives in the members, so a sequence may be split between calls. A failure sticks until
// Reset, and later bytes are then ignored.
void Utf8Check::Add(std::string_view bytes) noexcept {
  std::size_t i = 0;
  const std::size_t size = bytes.size();
  while (i < size && !m_failed) {
    if (m_pending == 0) {
      // Between characters: pass over ASCII a word at a time.
      while (i + 8 <= size) {
        std::uint64_t word = 0;
        // Copied rather than read through a cast pointer, because the position may not be aligned
        // for a 64-bit load.
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if ((word & kHighBits) != 0) break;
        i += 8;
      }
      if (i == size) break;
      const cp932::Utf8Lead lead = cp932::Utf8LeadOf(static_cast<unsigned char>(bytes[i++]));
      m_failed = !lead.valid;
      m_pending = lead.continuations;
      m_nextMin = lead.secondMin;
      m_nextMax = lead.secondMax;
      continue;
    }
    const auto byte = static_cast<unsigned char>(bytes[i++]);
    if (byte < m_nextMin || byte > m_nextMax) {
      m_failed = true;
      break;
    }
    --m_pending;
    // The special limits hold for the second byte only; later continuation bytes have the full
    // range.
    m_nextMin = 0x80;
    m_nextMax = 0xBF;
  }
}

bool IsValidUtf8(std::string_view text) noexcept {
  Utf8Check check;
  check.Add(text);
  return check.IsComplete();
}

std::optional<std::string> Utf8ToCp932Prefix(std::string_view utf8, std::size_t maxBytes) {
  // Every character gives at least one CP932 byte, so maxBytes + 1 characters reach past what
  // the read keeps.
  std::size_t end = 0;
  std::size_t characters = 0;
  bool ascii = true;
  // With `maxBytes` 0 one character is still examined, so an ill-formed start gives no value even
  // then.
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

std::string Utf16ToUtf8(std::u16string_view utf16, LoneSurrogate lone) {
  std::string utf8;
  utf8.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    std::uint32_t value = utf16[i];
    if (value >= 0xD800 && value <= 0xDFFF) {
      const bool pair = value <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                        utf16[i + 1] <= 0xDFFF;
      if (pair) {
        // Each half carries ten bits: D840 DC0B gives 0x10000 + (0x40 << 10) + 0x0B = U+2000B.
        value = 0x10000 + ((value - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u);
        ++i;
      } else if (lone == LoneSurrogate::kReplace) {
        value = 0xFFFD;
      }
    }
    cp932::AppendUtf8(utf8, value);
  }
  return utf8;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string utf16;
  // Enough for any input: no sequence gives more units than it has bytes, the longest being four
  // bytes for two units.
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
    // Stepping a single byte after a failure lets decoding resume at the next well-formed
    // character, and keeps the loop moving when the length is 0.
    utf8.remove_prefix(length > 0 ? length : 1);
  }
  return utf16;
}

std::size_t Utf16PrefixUnits(std::u16string_view utf16, std::size_t maxCharacters) noexcept {
  std::size_t units = 0;
  for (std::size_t characters = 0; characters < maxCharacters && units < utf16.size();
       ++characters) {
    const char16_t unit = utf16[units];
    // The same pair test as in Utf16ToUtf8, so a prefix never ends between the halves of a pair.
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && units + 1 < utf16.size() &&
                      utf16[units + 1] >= 0xDC00 && utf16[units + 1] <= 0xDFFF;
    units += pair ? 2 : 1;
  }
  return units;
}

std::string Utf16ToCp932Prefix(std::u16string_view utf16, std::size_t maxBytes) {
  // Every character gives at least one CP932 byte, so maxBytes + 1 characters reach past what
  // the read keeps.
  const std::u16string_view head = utf16.substr(0, Utf16PrefixUnits(utf16, maxBytes + 1));
  // CP932 shares ASCII byte for byte, and no ASCII byte is a lead byte.
  if (std::all_of(head.begin(), head.end(), [](char16_t unit) { return unit < 0x80; })) {
    return std::string(head.begin(), head.begin() + std::min(head.size(), maxBytes));
  }
  std::string cp932 = Utf16ToCp932(head);
  cp932.resize(TruncateCp932(cp932, maxBytes).size());
  return cp932;
}

// Scans from the start because a trail byte can have the value of a lead byte, so the bytes near
// the cut don't show where a character begins.
std::string_view TruncateCp932(std::string_view cp932, std::size_t maxBytes) noexcept {
  if (cp932.size() <= maxBytes) return cp932;
  std::size_t end = 0;
  while (end < cp932.size()) {
    const std::size_t length = cp932::IsLeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    // For 82 A0 82 A2 and a limit of 3, the first pair fits, the second would reach 4, and two
    // bytes are kept.
    if (end + length > maxBytes) break;
    end += length;
  }
  return cp932.substr(0, end);
}
