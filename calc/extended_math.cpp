#include "calc/extended_math.h"

#include <cmath>
#include <limits>

namespace {

using Wide = long double;

static_assert(std::numeric_limits<Wide>::digits == 64, "needs the x87 80-bit long double");

// A value held as an unevaluated sum hi + lo with |lo| well below an ulp of hi.
struct WidePair {
  Wide hi = 0;
  Wide lo = 0;
};

// ln 2 = kLn2Hi + kLn2Lo to about 2^-106: kLn2Hi has 42 significant bits, so its product with
// a whole number of up to 22 bits is exact.
constexpr Wide kLn2Hi = 0x1.62e42fefa38p-1L;
constexpr Wide kLn2Lo = 5.4979230187083711747124716125134360255254e-14L;
constexpr Wide kInvLn2 = 1.4426950408889634073599246810018921374266L;
constexpr Wide kSqrtHalf = 0.7071067811865475244008443621048490392848L;

// |t| beyond which e^t is outside the range of long double, let alone double.
constexpr Wide kExpLimit = 11400;

// The exact sum of a and b.
WidePair TwoSum(Wide a, Wide b) noexcept {
  const Wide s = a + b;
  const Wide bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// The exact product of a and b, by Dekker's splitting into 32-bit halves.
WidePair TwoProduct(Wide a, Wide b) noexcept {
  constexpr Wide kSplit = 4294967297.0L;  // 2^32 + 1
  const Wide p = a * b;
  const Wide ca = kSplit * a;
  const Wide aHi = ca - (ca - a);
  const Wide aLo = a - aHi;
  const Wide cb = kSplit * b;
  const Wide bHi = cb - (cb - b);
  const Wide bLo = b - bHi;
  return {p, ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo};
}

// ln x for a positive, finite x, to about 2^-69 relative.
WidePair LogPair(double x) noexcept {
  int exponent = 0;
  Wide f = std::frexp(x, &exponent);  // x = f * 2^exponent, 0.5 <= f < 1, exact
  if (f < kSqrtHalf) {
    f *= 2;
    --exponent;
  }
  // ln f = 2 atanh(s) with s = (f - 1) / (f + 1), |s| <= 0.172. Both f - 1 and f + 1 are exact;
  // the quotient's rounding error is carried in sLo.
  const Wide u = f - 1;
  const Wide v = f + 1;
  const Wide s = u / v;
  const WidePair sv = TwoProduct(s, v);
  const Wide sLo = ((u - sv.hi) - sv.lo) / v;
  // 2 atanh(s) = 2s + 2s * (s^2/3 + s^4/5 + ...), the series to s^27.
  const Wide s2 = s * s;
  Wide series = 1.0L / 27;
  for (int k = 25; k >= 3; k -= 2) series = series * s2 + 1.0L / static_cast<Wide>(k);
  const Wide tail = 2 * s * s2 * series;

  const Wide e = static_cast<Wide>(exponent);
  WidePair sum = TwoSum(e * kLn2Hi, 2 * s);
  sum.lo += e * kLn2Lo + (2 * sLo + tail);
  return TwoSum(sum.hi, sum.lo);
}

// e^(t.hi + t.lo) for |t.hi| <= kExpLimit, rounded once to double.
double ExpPair(WidePair t) noexcept {
  // t = k ln 2 + r with |r| <= ln 2 / 2; k ln2Hi is exact and so is t.hi minus it.
  const Wide kReal = t.hi * kInvLn2;
  const int k = static_cast<int>(kReal + (kReal >= 0 ? 0.5L : -0.5L));
  const Wide kWide = static_cast<Wide>(k);
  const Wide r = t.hi - kWide * kLn2Hi;
  const Wide rLo = t.lo - kWide * kLn2Lo;
  // e^r by its Taylor series to r^17 / 17!; e^rLo is 1 + rLo at this size.
  Wide series = 1;
  for (int i = 17; i >= 1; --i) series = 1 + series * r / static_cast<Wide>(i);
  const Wide scaled = std::ldexp(series + series * rLo, k);
  return static_cast<double>(scaled);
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

  const WidePair ln = LogPair(ax);
  WidePair t = TwoProduct(static_cast<Wide>(y), ln.hi);
  t.lo += static_cast<Wide>(y) * ln.lo;
  double result = 0;
  if (t.hi > kExpLimit) {
    result = kInf;
  } else if (t.hi < -kExpLimit) {
    result = 0;
  } else {
    result = ExpPair(t);
  }
  return x < 0 && odd ? -result : result;
}

double ExtendedLog(double x) noexcept {
  if (std::isnan(x)) return x;
  if (x < 0) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0) return -std::numeric_limits<double>::infinity();
  if (std::isinf(x)) return x;
  if (x == 1) return 0.0;
  const WidePair ln = LogPair(x);
  return static_cast<double>(ln.hi + ln.lo);
}
