// UTF-8 <-> CP932 through glibc's iconv "CP932".

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/codepage/codepage.h"
#include "platform/codepage/cp932_bytes.h"

namespace {

constexpr char kCp932Name[] = "CP932";
constexpr char kUtf8Name[] = "UTF-8";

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

// Whether `utf8` starts with a tag character, U+E0000-U+E007F (F3 A0 80 xx or F3 A0 81 xx).
bool IsTagAt(std::string_view utf8) noexcept {
  return utf8.size() >= 4 && utf8[0] == '\xF3' && utf8[1] == '\xA0' &&
         (utf8[2] == '\x80' || utf8[2] == '\x81');
}

Converter& Utf8ToCp932Converter() {
  thread_local Converter converter(kCp932Name, kUtf8Name);
  return converter;
}

Converter& Cp932ToUtf8Converter() {
  thread_local Converter converter(kUtf8Name, kCp932Name);
  return converter;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) return std::nullopt;
  Converter& converter = Utf8ToCp932Converter();
  std::string out;
  if (!converter.IsOpen()) {
    // Without the gconv module only ASCII, which CP932 shares, has a known form.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
      const std::size_t length = cp932::Utf8SequenceLength(utf8);
      out.push_back(length == 1 ? utf8.front() : '?');
      utf8.remove_prefix(length);
    }
    return out;
  }
  // A CP932 character never takes more bytes than its UTF-8 form.
  out.resize(utf8.size() + 16);
  std::size_t outUsed = 0;
  while (!utf8.empty()) {
    // glibc's iconv drops the tag characters (U+E0000-U+E007F) without a trace, so they are
    // kept from it: like any character with no CP932 form, each becomes "?". Their UTF-8
    // forms start F3 A0 80 or F3 A0 81, and in well-formed UTF-8 F3 only ever starts one.
    std::size_t tag = 0;
    while (tag < utf8.size() && !IsTagAt(utf8.substr(tag))) ++tag;
    const char* in = utf8.data();
    std::size_t inLeft = tag;
    while (converter.Convert(in, inLeft, out, outUsed) != 0) {
      // The input is well-formed, so a stop is a character with no CP932 form.
      const std::size_t length = cp932::Utf8SequenceLength(std::string_view(in, inLeft));
      out.resize(std::max(out.size(), outUsed + 1));
      out[outUsed++] = '?';
      in += length;
      inLeft -= length;
    }
    utf8.remove_prefix(tag);
    if (!utf8.empty()) {
      out.resize(std::max(out.size(), outUsed + 1));
      out[outUsed++] = '?';
      utf8.remove_prefix(4);
    }
  }
  out.resize(outUsed);
  return out;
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
        out += cp932::kReplacementUtf8;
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
    const std::size_t skip = cp932::BadSequenceLength(std::string_view(in, inLeft));
    out.resize(std::max(out.size(), outUsed + 3));
    out.replace(outUsed, 3, cp932::kReplacementUtf8, 3);
    outUsed += 3;
    in += skip;
    inLeft -= skip;
  }
  out.resize(outUsed);
  return out;
}

std::string Utf16ToCp932(std::u16string_view utf16) {
  // The UTF-8 of Utf16ToUtf8 is always well-formed, so the conversion always has a value.
  return Utf8ToCp932(Utf16ToUtf8(utf16)).value_or(std::string());
}

std::u16string Cp932ToUtf16(std::string_view cp932) { return Utf8ToUtf16(Cp932ToUtf8(cp932)); }
