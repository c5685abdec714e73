#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace {

constexpr char kCp932Name[] = "CP932";
constexpr char kUtf8Name[] = "UTF-8";
constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";  // U+FFFD

bool IsCp932LeadByte(unsigned char byte) noexcept {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsCp932TrailByte(unsigned char byte) noexcept {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 if there is none.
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

// One iconv conversion descriptor per thread and direction, opened on first use and kept for
// the thread's life; glibc loads the CP932 gconv module only once.
class Converter {
 public:
  Converter(const char* to, const char* from) noexcept : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (IsOpen()) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool IsOpen() const noexcept { return m_cd != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of [in, in + inLeft) as fits into `out` from `outUsed` on, growing `out`
  // when it is full. Advances `in`, `inLeft` and `outUsed`. Returns 0 when all input is
  // converted, otherwise the errno of the stop (EILSEQ or EINVAL) with `in` at the sequence.
  int Convert(const char*& in, std::size_t& inLeft, std::string& out, std::size_t& outUsed) {
    while (inLeft > 0) {
      if (out.size() - outUsed < 8) out.resize(out.size() * 2 + 16);
      char* inPtr = const_cast<char*>(in);
      char* outPtr = out.data() + outUsed;
      std::size_t outLeft = out.size() - outUsed;
      const std::size_t result = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
      const int error = errno;
      in = inPtr;
      outUsed = out.size() - outLeft;
      if (result != static_cast<std::size_t>(-1)) break;
      if (error == E2BIG) continue;
      iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
      return error;
    }
    return 0;
  }

 private:
  iconv_t m_cd;
};

Converter& Utf8ToCp932Converter() {
  thread_local Converter converter(kCp932Name, kUtf8Name);
  return converter;
}

Converter& Cp932ToUtf8Converter() {
  thread_local Converter converter(kUtf8Name, kCp932Name);
  return converter;
}

}  // namespace

bool IsValidUtf8(std::string_view text) noexcept {
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) return std::nullopt;
  Converter& converter = Utf8ToCp932Converter();
  std::string out;
  if (!converter.IsOpen()) {
    // Without the gconv module only ASCII, which CP932 shares, has a known form.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
      const std::size_t length = Utf8SequenceLength(utf8);
      out.push_back(length == 1 ? utf8.front() : '?');
      utf8.remove_prefix(length);
    }
    return out;
  }
  // A CP932 character never takes more bytes than its UTF-8 form.
  out.resize(utf8.size() + 16);
  std::size_t outUsed = 0;
  const char* in = utf8.data();
  std::size_t inLeft = utf8.size();
  while (converter.Convert(in, inLeft, out, outUsed) != 0) {
    // The input is well-formed, so a stop is a character with no CP932 form.
    const std::size_t length = Utf8SequenceLength(std::string_view(in, inLeft));
    out.resize(std::max(out.size(), outUsed + 1));
    out[outUsed++] = '?';
    in += length;
    inLeft -= length;
  }
  out.resize(outUsed);
  return out;
}

std::optional<std::string> Utf8ToCp932Prefix(std::string_view utf8, std::size_t maxBytes) {
  // Every character gives at least one CP932 byte, so maxBytes + 1 characters reach past what
  // the read keeps.
  std::size_t end = 0;
  std::size_t characters = 0;
  bool ascii = true;
  while (end < utf8.size() && characters <= maxBytes) {
    const std::size_t length = Utf8SequenceLength(utf8.substr(end));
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

std::string Cp932ToUtf8(std::string_view cp932) {
  Converter& converter = Cp932ToUtf8Converter();
  std::string out;
  if (!converter.IsOpen()) {
    out.reserve(cp932.size());
    for (const char c : cp932) {
      if (static_cast<unsigned char>(c) < 0x80) {
        out.push_back(c);
      } else {
        out += kReplacementUtf8;
      }
    }
    return out;
  }
  // Every CP932 byte gives at most three UTF-8 bytes.
  out.resize(cp932.size() * 3 + 16);
  std::size_t outUsed = 0;
  const char* in = cp932.data();
  std::size_t inLeft = cp932.size();
  while (converter.Convert(in, inLeft, out, outUsed) != 0) {
    // A lead byte with a non-ASCII trail byte is one unknown character; any other stop is one
    // bad byte, so that an ASCII character after a stray lead byte is kept.
    const auto lead = static_cast<unsigned char>(in[0]);
    std::size_t skip = 1;
    if (inLeft >= 2 && IsCp932LeadByte(lead)) {
      const auto trail = static_cast<unsigned char>(in[1]);
      if (trail >= 0x80 && IsCp932TrailByte(trail)) skip = 2;
    }
    out.resize(std::max(out.size(), outUsed + 3));
    out.replace(outUsed, 3, kReplacementUtf8, 3);
    outUsed += 3;
    in += skip;
    inLeft -= skip;
  }
  out.resize(outUsed);
  return out;
}

std::string_view TruncateCp932(std::string_view cp932, std::size_t maxBytes) noexcept {
  if (cp932.size() <= maxBytes) return cp932;
  std::size_t end = 0;
  while (end < cp932.size()) {
    const std::size_t length = IsCp932LeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + length > maxBytes) break;
    end += length;
  }
  return cp932.substr(0, end);
}
