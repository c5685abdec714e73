#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

// The layer's texts in the dialogs' code page (CP932) and in Qt's strings.

// A CP932 text as a QString; byte sequences that are not CP932 become U+FFFD.
QString FromAnsi(std::string_view cp932);

// A QString as CP932; characters with no CP932 form become "?".
std::string ToAnsi(QStringView text);

// A UTF-8 text (the resources' texts) as a QString.
QString FromUtf8(std::string_view utf8);
