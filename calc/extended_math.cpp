#include "calc/extended_math.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/bit_cast.h"
#include "calc/extended_math_tables.h"

namespace {

using extended_math::kExp2Table;
using extended_math::kExpTableBits;
using extended_math::kLogTable;
using extended_math::kLogTableBits;
using extended_math::kLogTableStart;

// A value held as an unevaluated sum hi + lo of two doubles, |lo| at most half an ulp of hi.
struct DoublePair {
  double hi = 0;
  double lo = 0;
};

// ln 2 = kLn2Hi + kLn2Lo to about 2^-97; kLn2Hi has 42 significant bits, so its product with
// an exponent of up to 11 bits is exact.
constexpr double kLn2Hi = 0x1.62e42fefa38p-1;
constexpr double kLn2Lo = 0x1.ef35793c7673p-45;
// ln 2 / 128 in the same way, its high part with 33 bits for multiples of up to 2^20.
constexpr double kLn2By128Hi = 0x1.62e42fefp-8;
constexpr double kLn2By128Lo = 0x1.473de6af278edp-41;
constexpr double k128ByLn2 = 0x1.71547652b82fep+7;
// 1.5 * 2^52: adding it rounds a double below 2^51 in magnitude to a whole number, held in the
// low bits.
constexpr double kRoundingShift = 0x1.8p52;

// e^t is beyond the largest double above kExpOverflow and below half the smallest one under
// kExpUnderflow.
constexpr double kExpOverflow = 710;
constexpr double kExpUnderflow = -746;

// From this magnitude on a power y takes every x other than +-1 beyond kExpOverflow or
// kExpUnderflow.
constexpr double kHugePower = 0x1p63;

// The exact sum of a and b.
DoublePair TwoSum(double a, double b) noexcept {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// The exact sum of a and b for |a| >= |b| (or a = 0).
DoublePair FastTwoSum(double a, double b) noexcept {
  const double s = a + b;
  return {s, b - (s - a)};
}

// The exact product of a and b, by Dekker's splitting into 26-bit halves.
DoublePair TwoProduct(double a, double b) noexcept {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ca = kSplit * a;
  const double aHi = ca - (ca - a);
  const double aLo = a - aHi;
  const double cb = kSplit * b;
  const double bHi = cb - (cb - b);
  const double bLo = b - bHi;
  return {p, ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo};
}

// 2^k for k in the range of normal doubles.
double PowerOfTwo(int k) noexcept {
  return BitCast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

// ln x for a positive, finite x, to about 2^-70 relative.
DoublePair LogPair(double x) noexcept {
  // x = z * 2^k with z in [kLogTableStart, 2 kLogTableStart), from the bits of x (a subnormal
  // x scaled to a normal one first); the top bits of z's significand pick the table row.
  std::uint64_t ix = BitCast<std::uint64_t>(x);
  if (ix < (std::uint64_t{1} << 52)) {
    ix = BitCast<std::uint64_t>(x * 0x1p52) - (std::uint64_t{52} << 52);
  }
  const std::uint64_t offset = ix - kLogTableStart;
  const auto& row = kLogTable[(offset >> (52 - kLogTableBits)) % (1u << kLogTableBits)];
  const auto k = static_cast<double>(static_cast<std::int64_t>(offset) >> 52);
  const double z = BitCast<double>(ix - (offset & (std::uint64_t{0xFFF} << 52)));

  // ln z = -ln c + ln(1 + r) with r = z c - 1 = rh + rl exactly, |r| < 2^-7, and
  // ln(1 + r) = rh - rh^2 / 2 + rh^3 P(rh) + rl (1 - rh + rh^2), the series to r^11.
  const DoublePair product = TwoProduct(z, row.factor);
  const double rh = product.hi - 1;
  const double rl = product.lo;
  const DoublePair square = TwoProduct(rh, rh);
  const double r4 = square.hi * square.hi;
  const double p01 = 1.0 / 3 - rh * (1.0 / 4);
  const double p23 = 1.0 / 5 - rh * (1.0 / 6);
  const double p45 = 1.0 / 7 - rh * (1.0 / 8);
  const double p67 = 1.0 / 9 - rh * (1.0 / 10);
  const double series = p01 + square.hi * p23 + r4 * (p45 + square.hi * p67 + r4 * (1.0 / 11));
  const double cube = rh * square.hi;

  const DoublePair first = TwoSum(k * kLn2Hi, row.minusLnHi);
  const DoublePair second = TwoSum(first.hi, rh);
  const DoublePair third = TwoSum(second.hi, -0.5 * square.hi);
  const double lo =
      first.lo + second.lo + third.lo +
      (k * kLn2Lo + row.minusLnLo + rl * (1 - rh + square.hi) - 0.5 * square.lo + cube * series);
  return FastTwoSum(third.hi, lo);
}

// e^(t.hi + t.lo) for kExpUnderflow <= t.hi <= kExpOverflow, rounded to double.
double ExpPair(DoublePair t) noexcept {
  // t = (128 m + j) ln 2 / 128 + r with |r| <= ln 2 / 256, so e^t = 2^m 2^(j/128) e^r; k times
  // the high part of ln 2 / 128 is exact and so is t.hi minus it.
  const double shifted = t.hi * k128ByLn2 + kRoundingShift;
  const auto k = static_cast<int>(static_cast<std::int32_t>(BitCast<std::uint64_t>(shifted)));
  const double kd = shifted - kRoundingShift;
  // r = rh + rl: the first difference is exact, the second part as large as 2^-23.
  const DoublePair r = FastTwoSum(t.hi - kd * kLn2By128Hi, t.lo - kd * kLn2By128Lo);
  // e^r - 1 = r.hi + (r.lo + r.hi^2 / 2 + ... + r.hi^6 / 720), the series to r^6.
  const double rh = r.hi;
  const double r2 = rh * rh;
  const double series =
      r2 * (0.5 + rh * (1.0 / 6)) + r2 * r2 * (1.0 / 24 + rh * (1.0 / 120) + r2 * (1.0 / 720));
  const double expm1 = rh + (r.lo + series);
  const auto& row = kExp2Table[static_cast<unsigned>(k) % (1u << kExpTableBits)];
  const double value = row.hi + (row.hi * expm1 + row.lo);
  // 2^m in two normal factors: the first product is exact, the second rounds once into the
  // overflow or subnormal range when the result lies there.
  const int m = (k - static_cast<int>(static_cast<unsigned>(k) % (1u << kExpTableBits))) /
                (1 << kExpTableBits);
  const int half = m / 2;
  return value * PowerOfTwo(half) * PowerOfTwo(m - half);
}

bool IsOddInteger(double y) noexcept {
  // From 2^53 on every double is an even integer.
  if (!(std::fabs(y) < 0x1p53)) return false;
  const double half = y * 0.5;
  return std::trunc(y) == y && std::trunc(half) != half;
}

}  // namespace

double ExtendedPow(double x, double y) noexcept {
  if (y == 0 || x == 1) return 1.0;
  if (std::isnan(x) || std::isnan(y)) return x + y;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double ax = std::fabs(x);
  if (std::isinf(y)) {
    if (ax == 1) return 1.0;
    return (ax < 1) == (y < 0) ? kInf : 0.0;
  }
  const bool odd = IsOddInteger(y);
  if (std::isinf(x) || x == 0) {
    // The magnitude is infinite when x is infinite and y positive or x is zero and y negative.
    const double magnitude = (std::isinf(x) == (y > 0)) ? kInf : 0.0;
    return odd ? std::copysign(magnitude, x) : magnitude;
  }
  if (x < 0 && std::trunc(y) != y) return std::numeric_limits<double>::quiet_NaN();
  // x is -1 and y an integer; the product with ln 1 below would be 0 times a y too large to
  // split into halves.
  if (ax == 1) return odd ? -1.0 : 1.0;
  // |ln x| is at least 2^-53 for every other x, so from 2^63 on |y ln x| exceeds 1024: an
  // overflow or an underflow, and y an even integer.
  if (!(std::fabs(y) < kHugePower)) return (ax < 1) == (y < 0) ? kInf : 0.0;

  const DoublePair ln = LogPair(ax);
  DoublePair t = TwoProduct(y, ln.hi);
  t.lo += y * ln.lo;
  double result = 0;
  if (t.hi > kExpOverflow) {
    result = kInf;
  } else if (t.hi < kExpUnderflow) {
    result = 0;
  } else {
    result = ExpPair(FastTwoSum(t.hi, t.lo));
  }
  return x < 0 && odd ? -result : result;
}

double ExtendedLog(double x) noexcept {
  if (std::isnan(x)) return x;
  if (x < 0) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0) return -std::numeric_limits<double>::infinity();
  if (std::isinf(x)) return x;
  if (x == 1) return 0.0;
  const DoublePair ln = LogPair(x);
  return ln.hi + ln.lo;
}
