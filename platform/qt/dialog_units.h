#pragma once

// Dialog units and pixels. A dialog's base units come from its font: the horizontal one is
// the average width of the letters "A".."Z" and "a".."z", the vertical one the font's
// height. A horizontal dialog unit is a quarter of the first, a vertical one an eighth of the
// second.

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

// number * numerator / denominator, rounded half away from zero, from an exact 64-bit
// product; -1 when denominator is 0.
constexpr int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  long long product = static_cast<long long>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  if (product < 0) product = -product;
  long long divisor = denominator < 0 ? -static_cast<long long>(denominator) : denominator;
  const long long quotient = (product + divisor / 2) / divisor;
  return static_cast<int>(negative ? -quotient : quotient);
}

// The base units of a font whose 52 letters "A".."Z","a".."z" are `lettersWidth` pixels wide
// together and whose height is `height` pixels: the average letter width rounded to the
// nearest pixel, and the height.
constexpr DialogBaseUnits BaseUnitsFromMetrics(int lettersWidth, int height) {
  return {(lettersWidth / 26 + 1) / 2, height};
}

// A rectangle in dialog units (x, y, cx, cy) in pixels; each value is mapped on its own.
constexpr PixelRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
  return {MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8), MulDiv(cx, units.cx, 4),
          MulDiv(cy, units.cy, 8)};
}
