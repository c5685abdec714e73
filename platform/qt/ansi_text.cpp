#include "platform/qt/ansi_text.h"

#include <optional>

#include "platform/codepage/codepage.h"

QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString FromAnsi(std::string_view cp932) { return FromUtf8(Cp932ToUtf8(cp932)); }

std::string ToAnsi(QStringView text) {
  const QByteArray utf8 = text.toUtf8();
  // toUtf8 replaces unpaired surrogates, so the conversion always has a value.
  return Utf8ToCp932(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))
      .value_or(std::string());
}
