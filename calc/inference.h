#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// From what was seen back to the odds: which setting a machine most likely runs on, and between
// which odds the true rate of a kind of hit lies. Every function here is pure, never fails and
// rejects nothing: inputs outside the ranges below flow through the arithmetic and give NaNs
// where it does. All arithmetic is plain IEEE double arithmetic over the core's log
// (calc/core_math.h) and an exponential of this file's own (no C library exp or lgamma, which
// differ between glibc, the Windows runtime and emscripten's in the last bits), so every build
// gives the same bits. Every text is FormatResult's (calc/format_result.h), CP932 bytes.

// A chance per draw as the fraction numerator / denominator.
struct DrawChance {
  double numerator = 0;
  double denominator = 1;
};

// The numbers of a request, read whole (no blanks, nothing after them): an unsigned decimal
// number, digits with at most one "." and at least one digit, then optionally "e" or "E", a
// sign and digits, correctly rounded; none for any other text or one beyond the range of
// double (an overflow, or a non-zero number that rounds to 0).
std::optional<double> InferenceNumber(std::string_view text);
// A count: such a number that is whole and at most 2^53 ("3e3" is 3000, "1.5" none).
std::optional<double> InferenceCount(std::string_view text);
// A chance per draw "n/d": two such numbers around one "/", with 0 <= n <= d and d > 0.
std::optional<DrawChance> InferenceChance(std::string_view text);

// The posterior over settings, for `draws` draws with hits[k] hits of kind k.
//   - settings[s] holds one chance per kind, in the order of `hits`; the kinds of one draw
//     exclude each other, so a setting's chances sum to at most 1 and a draw with none of them
//     is a miss. The likelihood of setting s is
//         prod_k p_sk^hits[k] * (1 - sum_k p_sk)^(draws - sum_k hits[k]),
//     with 0^0 taken as 1 (a kind that cannot happen and was not seen costs nothing).
//   - prior: one non-negative weight per setting, not all zero, normalised here; empty for a
//     uniform prior.
//   - Computed in log space: draws and hits up to 2^53 neither overflow nor underflow.
// Meant for whole 0 <= hits[k] with sum_k hits[k] <= draws, chances 0 <= p_sk with
// sum_k p_sk <= 1 and a prior as above. A prior of another length than `settings`, a row of
// another length than `hits`, or a likelihood or weight that is NaN makes every posterior NaN.
//
// Accuracy. With u = 2^-53, each log-likelihood L_s is within
//     e_s = u * (sum_k hits[k] (|ln p_sk| + 2) + m |ln q_s| (K + 8) + K + 2)
// of the exact one, where q_s = 1 - sum_k p_sk, m = draws - sum_k hits[k] and K the number of
// kinds: p = n / d is rounded once (u) and its log is within one unit (u |ln p| more); the sum
// of the chances rounds K times, 1 - sum is taken as ln(1 + x) = ln(w) x / (w - 1) with
// w = 1 + x (within 5 u), products and sums once each. A posterior is then within
//     2 max_s e_s + (S + 6) u   (relative)
// of the exact one, S the number of settings (the exponential of this file is within 2 u, the
// normalisation sums S terms). For 10^8 draws and chances of 1/300 that is about 1e-11.
struct SettingPosterior {
  std::vector<double> probabilities;   // per setting, as a fraction (summing to 1)
  std::vector<double> logLikelihoods;  // ln of the likelihood above, -inf when impossible
  // The setting of the greatest posterior, the first of them when several share it; none when
  // every setting is impossible (every posterior is then NaN) or NaN.
  std::optional<std::size_t> mostLikely;
};
SettingPosterior PosteriorOverSettings(double draws, std::span<const double> hits,
                                       std::span<const std::vector<DrawChance>> settings,
                                       std::span<const double> prior);

// The posterior as the program shows it: each setting's percentage (100 * the fraction) as
// FormatResult gives it ("63.27"), and the most likely setting.
struct SettingPosteriorTexts {
  std::vector<std::string> percents;
  std::optional<std::size_t> mostLikely;
};
SettingPosteriorTexts PosteriorTexts(const SettingPosterior& posterior);

// The regularised incomplete beta I_x(a, b) and its complement 1 - I_x(a, b), for whole
// 1 <= a, b <= 2^53 and 0 <= x <= 1, each to about 1e-14 relative (see RateInterval) even where
// it is tiny, some 1e-13 at the mean of a million draws: a tail of fewer than 64 binomial terms
// is their sum, another one the continued fraction where it converges, and the other tail is
// 1 minus the first. NaN for anything else.
struct BetaTails {
  double lower = 0;  // I_x(a, b)
  double upper = 0;  // 1 - I_x(a, b)
};
BetaTails IncompleteBeta(double a, double b, double x) noexcept;

// The inverse of IncompleteBeta in x: the x in [0, 1] whose lower tail (upperTail false) or
// upper tail (true) is `tail`, for whole 1 <= a, b <= 2^53 and 0 < tail < 1. NaN otherwise.
double InverseIncompleteBeta(double a, double b, double tail, bool upperTail) noexcept;

// The exact (Clopper-Pearson) two-sided interval of the chance per draw after `hits` hits in
// `draws` draws, at a level of `level` percent:
//   - alpha = (100 - level) / 100 (exactly the level given, as a double);
//   - lower: the alpha/2 quantile of Beta(hits, draws - hits + 1), 0 for no hits;
//   - upper: the 1 - alpha/2 quantile of Beta(hits + 1, draws - hits), 1 when every draw hit.
// Meant for whole 0 <= hits <= draws, 1 <= draws <= 2^53 and 0 < level < 100; NaN bounds for
// anything else.
//
// Accuracy. The tails are computed as I_x(a, b) = x^a y^b / (a B(a, b)) * CF, y = 1 - x, with
// the factor in front taken, as in the saddle-point form of the binomial terms, as
//     sqrt(b / (2 pi a (a + b))) exp(d(a + b) - d(a) - d(b) - D(a, (a + b) x) - D(b, (a + b) y))
// (d the error of Stirling's formula, D(k, M) = k ln(k / M) + M - k summed by its series where
// k is near M), so no term of the size of a or b cancels: its relative error is about
// (|a - (a + b) x| + |b - (a + b) y| + |D| + 40) u, and the continued fraction CF (modified
// Lentz, stopped at a step under u) adds about 3 u per step; it takes some sqrt(min(a, b))
// steps near the mean, few in the tails; a tail of fewer than 64 binomial terms is their sum
// instead (positive terms, about 3 u each), since there the fraction loses digits. A bound is
// then within that error of the tail, times tail / (x * density), of the exact one (relative);
// that factor is about 1 for a few hits and smaller for many. On the 2,194 intervals of
// tests/calc/make_inference_table.py (up to 10^7 draws, levels of 50 to 99.99) the worst bound
// is within 2.2e-14 of the 50-digit one.
struct RateInterval {
  double lower = 0;
  double upper = 0;
};
RateInterval ClopperPearsonInterval(double hits, double draws, double level) noexcept;

// The interval as odds: "1/X" with X = 1 / bound as FormatResult gives it; a lower bound of 0
// gives "1/inf".
struct RateIntervalTexts {
  std::string lower;
  std::string upper;

  friend bool operator==(const RateIntervalTexts&, const RateIntervalTexts&) = default;
};
RateIntervalTexts IntervalTexts(const RateInterval& interval);

// The observed rate hits / draws as odds, "1/X" with X = draws / hits: "1/inf" for no hits.
std::string ObservedOddsText(double hits, double draws);
