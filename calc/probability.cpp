/*
 * Both directions work from q, the chance that one draw loses.
 */
#include "calc/probability.h"

#include "calc/core_math.h"

double WinPercent(double n, double d, double r) noexcept {
  const double q = (d - n) / d;
  const double f = 1.0 - CorePow(q, r);
  return f * 100.0;
}

std::optional<double> RepetitionsFor(double n, double d, double p) noexcept {
  const double e = 1.0 - (p / 100.0);
  // Written as a negation so that a NaN target also gives no value.
  if (!(e > 0.0)) return std::nullopt;
  const double q = (d - n) / d;
  return CoreLog(e) / CoreLog(q);
}
