#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The draws to the K-th win of a game whose chance per draw rises with the draws since the
// last top win, as an exact distribution over whole draws.
//
// The model, counted in draws i = 1, 2, ... since the last top win:
//   - the i-th draw wins with the base chance p;
//   - from the soft pity S on, with p + step * (i - S + 1) (step a fraction, not percent),
//     capped at 1;
//   - at the hard pity N and after, with 1;
//   - `current` draws of the first cycle were made before the first draw counted here;
//   - a top win is featured with the share f (0 to 1); one that is not makes the next top win
//     featured for sure, and `guaranteed` says the first one is;
//   - the counter starts again after each top win; K wins are K featured wins when a share is
//     given, K top wins otherwise.
// The chance of a featured K-th win by draw R is the mixture over the number M of top wins it
// takes (K to 2K, binomial in the shares lost) of the chance that M top wins fit in R draws;
// each of those is the convolution of M waiting times, worked out by dynamic programming over
// the draws (the first from `current`, the others fresh). The geometric run before the soft
// and hard pities is carried by a recursion of one step per draw, so a cycle of L draws whose
// last T draws are not geometric costs T + 1 steps per draw.
//
// Accuracy: every chance is a sum of positive terms built by products of chances and their
// complements (each rounded once); the geometric recursion subtracts a term it added, so its
// error is absolute, about u * L per cycle, damped by 1 - p. The cumulative chance is within
// about 4 * u * M * L (u = 2^-53) of the exact one; it never falls as the draws grow, and it is
// exactly 1 from the last draw at which the K-th win can come.
//
// Pure: no I/O, no exceptions, the same bits on every build (only +, -, *, / and comparisons).
class WinTimeDistribution {
 public:
  struct Model {
    double p = 0;                    // the base chance, 0 to 1
    std::optional<double> hardPity;  // N >= 1, whole
    std::optional<double> softPity;  // S >= 1, whole
    double softStep = 0;             // the rise per draw from S, a fraction >= 0
    double current = 0;              // C >= 0, whole, below N
    std::optional<double> featured;  // the share f, 0 to 1
    bool guaranteed = false;
    int wins = 1;                    // K >= 1
  };

  // The longest cycle: the first draw whose chance is 1 (the hard pity or where the soft pity
  // reaches 1), or nothing when the chance never reaches 1 (no finite cycle). Never more than
  // `limit` + 1 (a longer cycle answers limit + 1).
  static std::optional<double> CycleEnd(const Model& model, double limit) noexcept;

  // The work of Build in steps (the draws of the mixture's widest convolution times the
  // steps per draw, summed over the top wins); an infinity when no finite cycle ends.
  static double Work(const Model& model) noexcept;

  // The most steps Build takes and the most draws it keeps: beyond either it builds nothing.
  // About 0.1 s and 16 MB at most, so that a table or a dialog that asks a dozen questions of
  // one plan answers within a second or two.
  static constexpr double kMaxWork = 2e8;
  static constexpr double kMaxSpan = 2e6;

  // The distribution for `model`: empty (Valid() false) when the model is outside its ranges,
  // has no finite cycle, or needs more than kMaxWork steps or kMaxSpan draws.
  static WinTimeDistribution Build(const Model& model);

  bool Valid() const noexcept { return !m_cumulative.empty(); }

  // The chance in percent of K wins within floor(draws) draws: 0 below 0, 100 from the last
  // draw the K-th win can come at, NaN for a NaN. Needs Valid().
  double Percent(double draws) const noexcept;

  // The fewest whole draws whose Percent is at least `percent`: 0 for a target of 0 or less;
  // the last possible draw for 100; nothing for a target above 100; NaN for a NaN.
  std::optional<double> FewestDraws(double percent) const noexcept;

  // The expected draws to the K-th win of `model` (the first cycle from the current count,
  // then the expected number of top wins less one times a fresh cycle), without building the
  // distribution; NaN where Build builds nothing.
  static double Expected(const Model& model);

  // The last draw at which the K-th win can come.
  double LastDraw() const noexcept {
    return static_cast<double>(m_cumulative.size() - 1);
  }

 private:
  std::vector<double> m_cumulative;  // chance of K wins within t draws, t = 0 .. last
};

// The weights of the number of top wins M = K .. 2K that K featured wins take: element i is
// the chance of M = K + i. One element, 1, without a share.
std::vector<double> TopWinCountWeights(int wins, std::optional<double> featured,
                                       bool guaranteed);
