#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/bit_cast.h"

// How many doubles lie between a and b, plus one when they differ: 0 for equal values (+0 and
// -0 included), 1 for neighbours. The largest value for a NaN or infinities of either sign that
// differ.
inline std::uint64_t UlpDistance(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) {
    return std::isnan(a) && std::isnan(b) ? 0 : std::numeric_limits<std::uint64_t>::max();
  }
  // Doubles in the order of their values, as integers.
  const auto ordered = [](double v) {
    const auto bits = BitCast<std::int64_t>(v);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
  };
  const std::int64_t ia = ordered(a);
  const std::int64_t ib = ordered(b);
  return ia > ib ? static_cast<std::uint64_t>(ia) - static_cast<std::uint64_t>(ib)
                 : static_cast<std::uint64_t>(ib) - static_cast<std::uint64_t>(ia);
}
