#pragma once

#include <QChar>
#include <QFont>
#include <QFontMetrics>

#include "platform/dialog_units.h"

// The base units of `font` measured by the tests themselves, independently of the layer: whole
// pixel advances letter by letter, without kerning, and the font's height.
inline DialogBaseUnits MeasuredBaseUnits(QFont font) {
  font.setKerning(false);
  const QFontMetrics metrics(font);
  int letters = 0;
  for (char c = 'A'; c <= 'Z'; ++c) letters += metrics.horizontalAdvance(QChar(c));
  for (char c = 'a'; c <= 'z'; ++c) letters += metrics.horizontalAdvance(QChar(c));
  return BaseUnitsFromMetrics(letters, metrics.height());
}
