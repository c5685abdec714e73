// Prints what the code page conversion makes of every single byte, every pair of a lead and a
// trail byte, and every character of the Basic Multilingual Plane, one line each, as hex.
// Built natively, for Windows and for node, so the back ends can be compared line by line.

#include <cstdio>
#include <string>

#include "platform/codepage/codepage.h"

namespace {

void PrintHex(const char* kind, unsigned code, const std::string& bytes) {
  std::printf("%s %04x ", kind, code);
  for (const char c : bytes)
    std::printf("%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
  std::putchar('\n');
}

std::string Utf8Of(unsigned code) {
  std::string utf8;
  if (code < 0x80) {
    utf8 += static_cast<char>(code);
  } else if (code < 0x800) {
    utf8 += static_cast<char>(0xC0 | (code >> 6));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | (code >> 12));
    utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  }
  return utf8;
}

}  // namespace

int main() {
  for (unsigned byte = 0; byte < 0x100; ++byte) {
    PrintHex("byte", byte, Cp932ToUtf8(std::string(1, static_cast<char>(byte))));
  }
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
      PrintHex("pair", lead << 8 | trail, Cp932ToUtf8(pair));
    }
  }
  for (unsigned code = 0; code < 0x10000; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    PrintHex("char", code, Utf8ToCp932(Utf8Of(code)).value_or("none"));
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
