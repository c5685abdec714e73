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
//
// Mutation (LLVMFuzzerCustomMutator): libFuzzer's byte mutations seldom make a new double that
// matters, so coverage stopped within seconds. Mutations here work on the numbers: a step of a
// few units in the last place, a new exponent or a new sign, a value of the places where pow
// and log change their road (1, 2^k, the edges of the subnormals, the overflow and underflow
// bounds of pow, integers and half-integers for y), a swap of x and y, a new shape byte, and
// now and then libFuzzer's own mutation, so the corpus keeps growing.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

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

void WriteDouble(std::uint8_t* data, double value) { std::memcpy(data, &value, sizeof value); }

double SpecialValue(std::uint64_t random) {
  static constexpr double kSpecial[] = {
      0.0,       -0.0,        1.0,          -1.0,      2.0,        0.5,       3.0,
      1.5,       0x1p-1022,   0x1p-1074,    0x1p1023,  0x1.fffffffffffffp1023,
      0x1p53,    0x1p52,      0x1p-20,      1e-300,    1e300,      709.78,    -745.13,
      1024.0,    -1074.0,     -1075.0,      0.1,       318.0 / 319.0,
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN()};
  return kSpecial[random % (sizeof kSpecial / sizeof kSpecial[0])];
}

double MutateDouble(double value, std::uint64_t random) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  switch ((random >> 8) % 8) {
    case 0: {  // a few units in the last place up or down
      const std::uint64_t steps = 1 + ((random >> 16) % 16);
      bits = ((random >> 20) & 1) != 0 ? bits + steps : bits - steps;
      break;
    }
    case 1:  // a new exponent, the mantissa kept
      bits = (bits & 0x800FFFFFFFFFFFFFull) | (((random >> 16) % 2047) << 52);
      break;
    case 2:  // the other sign
      bits ^= 0x8000000000000000ull;
      break;
    case 3:  // a place where the road changes
      return SpecialValue(random >> 16);
    case 4:  // near one: 1 + a small fraction, or 1 - one
      return 1.0 + std::ldexp(static_cast<double>((random >> 16) % 1000) - 500.0,
                              -static_cast<int>(20 + (random >> 32) % 33));
    case 5:  // an integer or a half-integer
      return std::trunc(value) + (((random >> 16) & 1) != 0 ? 0.5 : 0.0);
    case 6:  // a random mantissa bit
      bits ^= 1ull << ((random >> 16) % 52);
      break;
    default:  // a power of two, scaled
      return std::ldexp(1.0, static_cast<int>((random >> 16) % 2200) - 1100);
  }
  double result = 0.0;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  constexpr std::size_t kWhole = 2 * sizeof(double) + 1;
  if (maxSize < kWhole) return LLVMFuzzerMutate(data, size, maxSize);
  std::uint64_t random = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
  random ^= random >> 29;
  // One time in eight, libFuzzer's own bytes.
  if (random % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  if (size < kWhole) {
    std::memset(data + size, 0, kWhole - size);
    size = kWhole;
  }
  double x = ReadDouble(data, 8);
  double y = ReadDouble(data + 8, 8);
  switch ((random >> 3) % 5) {
    case 0:
      x = MutateDouble(x, random >> 5);
      break;
    case 1:
      y = MutateDouble(y, random >> 5);
      break;
    case 2:
      x = MutateDouble(x, random >> 5);
      y = MutateDouble(y, random >> 13);
      break;
    case 3:
      std::swap(x, y);
      break;
    default:
      data[16] = static_cast<std::uint8_t>(random >> 24);
      break;
  }
  WriteDouble(data, x);
  WriteDouble(data + 8, y);
  return kWhole;
}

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
