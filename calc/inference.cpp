#include "calc/inference.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "calc/core_math.h"
#include "calc/decimal_text.h"
#include "calc/format_result.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kMaxWhole = 9007199254740992.0;  // 2^53
constexpr double kTwoPi = 6.283185307179586476925286766559;
// ln 2 split so that k * kLn2High is exact for |k| < 2^20.
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kLog2E = 1.44269504088896340736;

// e^x within two units in the last place: x = k ln 2 + r with |r| <= ln 2 / 2, e^r by its
// Taylor series to r^15 / 15! (the next term is under 2^-60), then scaled by 2^k exactly.
double Exp(double x) {
  if (std::isnan(x)) return x;
  if (x > 709.8) return kInfinity;
  if (x < -745.2) return 0;
  const double k = std::floor(x * kLog2E + 0.5);
  const double r = (x - k * kLn2High) - k * kLn2Low;
  double sum = 1;
  for (int j = 15; j >= 1; --j) sum = 1 + sum * r / j;
  return std::ldexp(sum, static_cast<int>(k));
}

// ln(1 + x) within five units: the rounding of w = 1 + x is undone by the factor x / (w - 1).
double Log1p(double x) {
  const double w = 1 + x;
  if (w == 1) return x;
  return CoreLog(w) * (x / (w - 1));
}

bool IsWhole(double x) { return std::floor(x) == x; }

// D(k, m) = k ln(k / m) + m - k, the deviance of k from a mean m, without the cancellation of
// its terms (each of the size of k) where k is near m: there, with v = (k - m) / (k + m),
// D = (k - m) v + 2 k (v^3 / 3 + v^5 / 5 + ...).
double Deviance(double k, double m) {
  if (k == 0) return m;
  if (std::fabs(k - m) < 0.1 * (k + m)) {
    const double v = (k - m) / (k + m);
    const double v2 = v * v;
    double sum = (k - m) * v;
    double term = 2 * k * v;
    for (int j = 1; j < 400; ++j) {
      term *= v2;
      const double next = sum + term / (2 * j + 1);
      if (next == sum) break;
      sum = next;
    }
    return sum;
  }
  return k * CoreLog(k / m) + m - k;
}

// The error of Stirling's formula, ln Gamma(n) - ((n - 1/2) ln n - n + ln(2 pi) / 2), for whole
// n >= 1: from a table up to 15 (computed at 40 digits), beyond by its asymptotic series, whose
// first omitted term is under 2^-53 there.
double StirlingError(double n) {
  static constexpr double kTable[15] = {
      0.08106146679532725821967026,  0.04134069595540929409382208,  0.02767792568499833914878929,
      0.02079067210376509311152277,  0.01664469118982119216319487,  0.01387612882307074799874573,
      0.01189670994589177009505572,  0.01041126526197209649747857,  0.009255462182712732917728637,
      0.008330563433362871256469319, 0.007573675487951840794972024, 0.006942840107209529865664153,
      0.006408994188004207068439631, 0.005951370112758847735624416, 0.00555473355196280137103869};
  if (n <= 15) return kTable[static_cast<int>(n) - 1];
  constexpr double kS0 = 1.0 / 12;
  constexpr double kS1 = 1.0 / 360;
  constexpr double kS2 = 1.0 / 1260;
  constexpr double kS3 = 1.0 / 1680;
  constexpr double kS4 = 1.0 / 1188;
  const double nn = n * n;
  return (kS0 - (kS1 - (kS2 - (kS3 - kS4 / nn) / nn) / nn) / nn) / n;
}

// ln(x^a y^b / B(a, b)) for whole a, b >= 1, 0 < x < 1 and y = 1 - x, in the saddle-point form
// whose terms are all small near the mean.
double LogBetaFront(double a, double b, double x, double y) {
  const double n = a + b;
  return 0.5 * CoreLog(a * b / (kTwoPi * n)) + StirlingError(n) - StirlingError(a) -
         StirlingError(b) - Deviance(a, n * x) - Deviance(b, n * y);
}

// The exact product p * q as high + low (Dekker's; the file is compiled without contraction
// into fused multiply-adds, which would break it).
struct ExactProduct {
  double high = 0;
  double low = 0;
};

ExactProduct Multiply(double p, double q) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const auto split = [](double v, double& top, double& bottom) {
    const double scaled = kSplit * v;
    top = scaled - (scaled - v);
    bottom = v - top;
  };
  double pTop = 0, pBottom = 0, qTop = 0, qBottom = 0;
  split(p, pTop, pBottom);
  split(q, qTop, qBottom);
  const double high = p * q;
  const double low = ((pTop * qTop - high) + pTop * qBottom + pBottom * qTop) + pBottom * qBottom;
  return {high, low};
}

// The continued fraction of I_x(a, b) = x^a y^b / (a B(a, b)) * CF, by the modified Lentz
// method; it converges quickly for x < (a + 1) / (a + b + 2). `first` is its first denominator
// 1 - (a + b) x / (a + 1), which the caller computes without the cancellation it suffers near
// that point when a + b is large (its relative error would be that of the whole fraction).
double BetaFraction(double a, double b, double x, double first) {
  constexpr double kTiny = 1e-300;
  constexpr double kStop = 2.2204460492503131e-16;  // 2^-52
  const double sum = a + b;
  double c = 1;
  double d = first;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1 / d;
  double h = d;
  for (double m = 1; m < 1e6; ++m) {
    const double m2 = 2 * m;
    double step = m * (b - m) * x / ((a - 1 + m2) * (a + m2));
    d = 1 + step * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + step / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    h *= d * c;
    step = -(a + m) * (sum + m) * x / ((a + m2) * (a + 1 + m2));
    d = 1 + step * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + step / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double factor = d * c;
    h *= factor;
    if (std::fabs(factor - 1) < kStop) break;
  }
  return h;
}

// Both tails at 0 < x < 1 (y = 1 - x) as logarithms, and the log of the front factor
// x^a y^b / B(a, b).
struct LogTails {
  double lower = 0;
  double upper = 0;
  double front = 0;
};

// The most terms a tail is summed from: a tail of the binomial form with fewer terms than this
// is their sum, whose terms are all positive (the continued fraction loses digits where one
// parameter is small and the other large).
constexpr double kMostSummedTerms = 64;

// ln of the sum of `count` binomial terms of Bin(a + b - 1, x), from the term of ln `lnFirst`
// outwards: down from a - 1 (downward) or up from a. Rescaled as it goes, so that a sum of
// terms far beyond the range of double still has its logarithm.
double LogBinomialSum(double a, double b, double x, double y, double lnFirst, bool downward) {
  constexpr double kRescale = 1e250;
  const double n = a + b - 1;
  double sum = 1;
  double term = 1;
  double offset = lnFirst;
  const double count = downward ? a : b;
  for (double i = 1; i < count; ++i) {
    if (downward) {
      const double j = a - 1 - i;  // the term of j from the one of j + 1
      term *= (j + 1) * y / ((n - j) * x);
    } else {
      const double j = a + i;  // the term of j from the one of j - 1
      term *= (n - j + 1) * x / (j * y);
    }
    sum += term;
    if (sum > kRescale) {
      sum /= kRescale;
      term /= kRescale;
      offset += CoreLog(kRescale);
    }
  }
  return offset + CoreLog(sum);
}

LogTails TailsAt(double a, double b, double x, double y) {
  LogTails tails;
  tails.front = LogBetaFront(a, b, x, y);
  // I_x(a, b) is P(X >= a) for X ~ Bin(a + b - 1, x): b terms from a up; its complement the a
  // terms below. The term of a is front / (a y), that of a - 1 front / (b x).
  std::optional<double> lower;
  std::optional<double> upper;
  if (b <= kMostSummedTerms) {
    lower = LogBinomialSum(a, b, x, y, tails.front - CoreLog(a) - CoreLog(y), false);
  }
  if (a <= kMostSummedTerms) {
    upper = LogBinomialSum(a, b, x, y, tails.front - CoreLog(b) - CoreLog(x), true);
  }
  // (a + b) x exactly, for the first denominator of either fraction: 1 - (a + b) x / (a + 1),
  // or with a and b, x and y swapped, (1 - a + (a + b) x) / (b + 1).
  const ExactProduct scaled = Multiply(a + b, x);
  if (x < (a + 1) / (a + b + 2)) {
    if (!lower) {
      const double first = (((a + 1) - scaled.high) - scaled.low) / (a + 1);
      lower = tails.front - CoreLog(a) + CoreLog(BetaFraction(a, b, x, first));
    }
  } else if (!upper) {
    const double first = (((1 - a) + scaled.high) + scaled.low) / (b + 1);
    upper = tails.front - CoreLog(b) + CoreLog(BetaFraction(b, a, y, first));
  }
  tails.lower = lower ? *lower : Log1p(-Exp(*upper));
  tails.upper = upper ? *upper : Log1p(-Exp(*lower));
  return tails;
}

bool IsBetaParameter(double a) { return a >= 1 && a <= kMaxWhole && IsWhole(a); }

// The x in (0, 1/2] whose lower tail (upperTail false) or upper tail of Beta(a, b) has the log
// lnTail, given that it lies there. Newton's method on g = +-(ln tail(x) - lnTail), which is
// close to linear in ln x, kept inside a bracket that halves (in ln x) whenever a step would
// leave it.
double SolveBelowHalf(double a, double b, double lnTail, bool upperTail) {
  // g and its derivative in ln x (always positive) at x.
  const auto evaluate = [&](double x, double& slope) {
    const LogTails tails = TailsAt(a, b, x, 1 - x);
    const double lnT = upperTail ? tails.upper : tails.lower;
    slope = Exp(tails.front - CoreLog(1 - x) - lnT);
    return upperTail ? lnTail - lnT : lnT - lnTail;
  };
  double high = 0.5;
  double x = a / (a + b);
  if (!(x < high)) x = 0.25;
  double slope = 0;
  double g = evaluate(x, slope);
  // A point below the root: step down from the last point above it, twice as far each time.
  double low = 0;
  for (double step = 1; g > 0 && step < 4096; step *= 2) {
    high = x;
    x = high * Exp(-step);
    if (x == 0) break;
    g = evaluate(x, slope);
  }
  if (x == 0 || g > 0) return x;
  low = x;

  bool polishing = false;
  for (int i = 0; i < 200; ++i) {
    if (g == 0) return x;
    if (g < 0) {
      low = std::fmax(low, x);
    } else {
      high = std::fmin(high, x);
    }
    const double shift = -g / slope;
    double next = x * Exp(shift);
    const bool newton = std::isfinite(shift) && next > low && next < high;
    if (!newton) next = std::sqrt(low) * std::sqrt(high);
    if (next == x) return x;
    if (newton && std::fabs(shift) < 1e-9) {
      // Newton's error is about the square of its step: one step after a step this small
      // leaves only the error of the evaluation.
      if (polishing) return next;
      polishing = true;
    }
    x = next;
    g = evaluate(x, slope);
  }
  return x;
}

// Whether `text` is an unsigned decimal number as a whole (InferenceNumber's form).
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  const auto isDigit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  while (i < text.size() && isDigit(i)) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(i)) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < text.size() && isDigit(i)) ++i;
    if (i == start) return false;
  }
  return i == text.size();
}

}  // namespace

std::optional<double> InferenceNumber(std::string_view text) {
  if (!IsDecimalNumber(text)) return std::nullopt;
  const std::optional<double> value = DecimalTextValue(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<double> InferenceCount(std::string_view text) {
  const std::optional<double> value = InferenceNumber(text);
  if (!value || !IsWhole(*value) || *value > kMaxWhole) return std::nullopt;
  return value;
}

std::optional<DrawChance> InferenceChance(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<double> n = InferenceNumber(text.substr(0, slash));
  const std::optional<double> d = InferenceNumber(text.substr(slash + 1));
  if (!n || !d || !(*d > 0) || *n > *d) return std::nullopt;
  return DrawChance{*n, *d};
}

SettingPosterior PosteriorOverSettings(double draws, std::span<const double> hits,
                                       std::span<const std::vector<DrawChance>> settings,
                                       std::span<const double> prior) {
  const std::size_t count = settings.size();
  SettingPosterior posterior;
  posterior.probabilities.assign(count, kNaN);
  posterior.logLikelihoods.assign(count, kNaN);
  if (!prior.empty() && prior.size() != count) return posterior;

  double hitSum = 0;
  for (double k : hits) hitSum += k;
  const double misses = draws - hitSum;

  // The log of prior weight times likelihood, and the greatest of them.
  std::vector<double> weighted(count, kNaN);
  double greatest = -kInfinity;
  std::optional<std::size_t> best;
  bool anyNaN = false;
  for (std::size_t s = 0; s < count; ++s) {
    const std::vector<DrawChance>& row = settings[s];
    if (row.size() != hits.size()) {
      anyNaN = true;
      continue;
    }
    double logLikelihood = 0;
    double chanceSum = 0;
    for (std::size_t k = 0; k < row.size(); ++k) {
      const double p = row[k].numerator / row[k].denominator;
      chanceSum += p;
      if (hits[k] != 0) logLikelihood += hits[k] * CoreLog(p);
    }
    if (misses != 0) logLikelihood += misses * Log1p(-chanceSum);
    posterior.logLikelihoods[s] = logLikelihood;
    const double logWeight = prior.empty() ? 0 : CoreLog(prior[s]);
    weighted[s] = logLikelihood + logWeight;
    if (std::isnan(weighted[s])) {
      anyNaN = true;
    } else if (weighted[s] > greatest) {
      greatest = weighted[s];
      best = s;
    }
  }
  if (anyNaN || !best || greatest == kInfinity) return posterior;

  double total = 0;
  for (std::size_t s = 0; s < count; ++s) {
    posterior.probabilities[s] = Exp(weighted[s] - greatest);
    total += posterior.probabilities[s];
  }
  for (double& probability : posterior.probabilities) probability /= total;
  posterior.mostLikely = best;
  return posterior;
}

SettingPosteriorTexts PosteriorTexts(const SettingPosterior& posterior) {
  SettingPosteriorTexts texts;
  texts.percents.reserve(posterior.probabilities.size());
  for (double probability : posterior.probabilities) {
    texts.percents.push_back(FormatResult(100 * probability));
  }
  texts.mostLikely = posterior.mostLikely;
  return texts;
}

BetaTails IncompleteBeta(double a, double b, double x) noexcept {
  if (!IsBetaParameter(a) || !IsBetaParameter(b) || !(x >= 0 && x <= 1)) return {kNaN, kNaN};
  if (x == 0) return {0, 1};
  if (x == 1) return {1, 0};
  const LogTails tails = TailsAt(a, b, x, 1 - x);
  return {Exp(tails.lower), Exp(tails.upper)};
}

double InverseIncompleteBeta(double a, double b, double tail, bool upperTail) noexcept {
  if (!IsBetaParameter(a) || !IsBetaParameter(b) || !(tail > 0 && tail < 1)) return kNaN;
  const double lnTail = CoreLog(tail);
  const LogTails half = TailsAt(a, b, 0.5, 0.5);
  // The lower tail rises with x and the upper one falls: the root is at or below 1/2 when the
  // tail there is on the far side of the target. Above 1/2, x is found as 1 - y, y the root of
  // the mirrored problem (Beta(b, a), the other tail), so that y keeps its digits.
  const bool belowHalf = upperTail ? half.upper <= lnTail : half.lower >= lnTail;
  if (belowHalf) return SolveBelowHalf(a, b, lnTail, upperTail);
  return 1 - SolveBelowHalf(b, a, lnTail, !upperTail);
}

RateInterval ClopperPearsonInterval(double hits, double draws, double level) noexcept {
  if (!(hits >= 0 && hits <= draws && draws >= 1 && draws <= kMaxWhole && IsWhole(hits) &&
        IsWhole(draws) && level > 0 && level < 100)) {
    return {kNaN, kNaN};
  }
  // 100 - level is exact from a level of 50 on: 1 - level / 100 would lose the digits of a
  // level such as 99.99 to the rounding of level / 100.
  const double tail = (100 - level) / 200;
  RateInterval interval;
  interval.lower = hits == 0 ? 0 : InverseIncompleteBeta(hits, draws - hits + 1, tail, false);
  interval.upper = hits == draws ? 1 : InverseIncompleteBeta(hits + 1, draws - hits, tail, true);
  return interval;
}

RateIntervalTexts IntervalTexts(const RateInterval& interval) {
  return {"1/" + FormatResult(1 / interval.lower), "1/" + FormatResult(1 / interval.upper)};
}

std::string ObservedOddsText(double hits, double draws) {
  return "1/" + FormatResult(draws / hits);
}
