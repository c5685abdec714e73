#pragma once

#include "platform/win_vocabulary.h"

// Dialog units and pixels. A dialog's base units come from its font: the horizontal one is
// the average width of the letters "A".."Z" and "a".."z", the vertical one the font's
// height. A horizontal dialog unit is a quarter of the first, a vertical one an eighth of the
// second; every backend maps them with the system's rounding, MulDiv.

struct DialogBaseUnits {
  int cx = 0;
  int cy = 0;

  friend constexpr bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// A rectangle in pixels: origin and size.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The base units of a font whose 52 letters "A".."Z","a".."z" are `lettersWidth` pixels wide
// together and whose height is `height` pixels: the average letter width rounded to the
// nearest pixel, and the height.
constexpr DialogBaseUnits BaseUnitsFromMetrics(int lettersWidth, int height) {
  return {(lettersWidth / 26 + 1) / 2, height};
}

// Horizontal and vertical dialog units in pixels.
inline int DialogUnitsToPixelsX(const DialogBaseUnits& units, int x) {
  return MulDiv(x, units.cx, 4);
}
inline int DialogUnitsToPixelsY(const DialogBaseUnits& units, int y) {
  return MulDiv(y, units.cy, 8);
}

// A rectangle in dialog units (x, y, cx, cy) in pixels; each value is mapped on its own.
inline PixelRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
  return {DialogUnitsToPixelsX(units, x), DialogUnitsToPixelsY(units, y),
          DialogUnitsToPixelsX(units, cx), DialogUnitsToPixelsY(units, cy)};
}
