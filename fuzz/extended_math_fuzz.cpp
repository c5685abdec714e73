// libFuzzer target of the extended pow and log (calc/extended_math.h) against the C library's.
//
// Input: two doubles x and y, 8 bytes each (missing bytes are zero), and an optional byte of
// shapes the fuzzer would seldom hit by chance: bit 0 makes y an integer, bit 1 makes x
// negative, bit 2 brings x to within 2^-20 of 1 (where pow needs its extra precision), bit 3
// makes y odd when it is an integer that can be odd. Signalling NaNs are made quiet: no text
// reads as one, and the C library answers pow(signalling NaN, 0) with a NaN where the rule
// pow(x, +-0) = 1 of quiet NaNs holds. Checked for pow(x, y) and log(x): a NaN exactly where
// the C library gives one, the same infinities and zeros (their signs included) and otherwise
// at most one unit in the last place apart. Every violated property prints what failed and
// aborts.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "calc/extended_math.h"
#include "tests/calc/ulp.h"

namespace {

void Require(bool ok, const char* what, double x, double y, double got, double expected) {
  if (ok) return;
  std::fprintf(stderr, "extended_math_fuzz: %s: x=%a y=%a extended=%a C library=%a\n", what, x,
               y, got, expected);
  std::abort();
}

void Compare(const char* what, double x, double y, double got, double expected) {
  if (std::isnan(expected) || std::isnan(got)) {
    Require(std::isnan(expected) && std::isnan(got), what, x, y, got, expected);
    return;
  }
  const bool special =
      std::isinf(expected) || std::isinf(got) || expected == 0.0 || got == 0.0;
  if (special) {
    Require(got == expected && std::signbit(got) == std::signbit(expected), what, x, y, got,
            expected);
    return;
  }
  Require(UlpDistance(got, expected) <= 1, what, x, y, got, expected);
}

double ReadDouble(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[sizeof(double)] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  double value = 0.0;
  std::memcpy(&value, bytes, sizeof value);
  if (std::isnan(value)) value = std::copysign(std::numeric_limits<double>::quiet_NaN(), value);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double x = ReadDouble(data, size);
  double y = size > 8 ? ReadDouble(data + 8, size - 8) : 0.0;
  const unsigned shapes = size > 16 ? data[16] : 0;
  if ((shapes & 1) != 0 && std::isfinite(y)) y = std::trunc(y);
  if ((shapes & 2) != 0) x = -std::fabs(x);
  if ((shapes & 4) != 0 && std::isfinite(x)) x = std::copysign(1.0, x) + std::fmod(x, 0x1p-20);
  // Below 2^53 an integer may be odd; the nearest odd one is one away.
  if ((shapes & 8) != 0 && std::fabs(y) < 0x1p53 && std::fmod(y, 2.0) == 0.0) y += 1.0;

  Compare("pow", x, y, ExtendedPow(x, y), std::pow(x, y));
  Compare("log", x, 0.0, ExtendedLog(x), std::log(x));
  return 0;
}
