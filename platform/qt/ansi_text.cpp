/*
 * Converts between Qt strings and byte texts, CP932 by way of UTF-16; lengths are passed
 * explicitly, so the inputs need no terminator.
 */
#include "platform/qt/ansi_text.h"

#include <string>

#include "platform/codepage/codepage.h"

QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString FromAnsi(std::string_view cp932) {
  const std::u16string text = Cp932ToUtf16(cp932);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToAnsi(QStringView text) {
  return Utf16ToCp932(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}
