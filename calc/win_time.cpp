#include "calc/win_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The chance of the i-th draw since the last top win.
double Hazard(const WinTimeDistribution::Model& m, double i) noexcept {
  if (m.hardPity && i >= *m.hardPity) return 1.0;
  if (m.p >= 1.0) return 1.0;
  if (m.softPity && i >= *m.softPity) {
    const double h = m.p + m.softStep * (i - *m.softPity + 1.0);
    return h >= 1.0 ? 1.0 : h;
  }
  return m.p;
}

bool InRange(const WinTimeDistribution::Model& m) noexcept {
  if (!(m.p >= 0.0 && m.p <= 1.0)) return false;
  if (m.wins < 1) return false;
  if (m.hardPity && !(*m.hardPity >= 1.0)) return false;
  if (m.softPity && !(*m.softPity >= 1.0 && m.softStep >= 0.0 && m.softStep <= 1.0)) return false;
  if (!(m.current >= 0.0) || (m.hardPity && m.current >= *m.hardPity)) return false;
  if (m.featured && !(*m.featured >= 0.0 && *m.featured <= 1.0)) return false;
  return true;
}

// The number of draws since the last top win before which every draw has the base chance:
// draws 1 .. the result are geometric (and below the cycle's end).
double GeometricRun(const WinTimeDistribution::Model& m, double end) noexcept {
  double run = end - 1.0;
  if (m.softPity) run = std::min(run, std::ceil(*m.softPity) - 1.0);
  return run;
}

// The draws of the first cycle already made: whole, and below the cycle's end.
double FirstCycleStart(const WinTimeDistribution::Model& m, double end) noexcept {
  return std::min(std::floor(m.current), end - 1.0);
}

// The chances of the first top win at the draws 1 .. end - start of a cycle whose first
// `start` draws were made: element t - 1 for draw t.
std::vector<double> CycleWins(const WinTimeDistribution::Model& m, double start, double end) {
  std::vector<double> wins;
  wins.reserve(static_cast<std::size_t>(end - start));
  double survival = 1.0;
  for (double i = start + 1.0; i <= end; i += 1.0) {
    const double h = Hazard(m, i);
    wins.push_back(survival * h);
    survival *= 1.0 - h;
  }
  return wins;
}

double Mean(const std::vector<double>& wins) noexcept {
  double sum = 0;
  for (std::size_t t = 0; t < wins.size(); ++t) sum += static_cast<double>(t + 1) * wins[t];
  return sum;
}

}  // namespace

std::vector<double> TopWinCountWeights(int wins, std::optional<double> featured,
                                       bool guaranteed) {
  if (!featured) return {1.0};
  const double f = *featured;
  const int open = wins - (guaranteed ? 1 : 0);  // featured wins decided by a share
  std::vector<double> weights(static_cast<std::size_t>(open) + 1, 0.0);
  weights[0] = 1.0;
  for (int k = 1; k <= open; ++k) {
    for (int i = k; i >= 1; --i) {
      weights[static_cast<std::size_t>(i)] =
          weights[static_cast<std::size_t>(i)] * f + weights[static_cast<std::size_t>(i - 1)] * (1.0 - f);
    }
    weights[0] *= f;
  }
  return weights;
}

std::optional<double> WinTimeDistribution::CycleEnd(const Model& m, double limit) noexcept {
  if (m.p >= 1.0) return 1.0;
  std::optional<double> end;
  if (m.hardPity) end = std::min(std::ceil(*m.hardPity), limit + 1.0);
  if (m.softPity && m.softStep > 0.0) {
    // About the first i >= S with p + step (i - S + 1) >= 1; Hazard itself settles it below.
    double soft = *m.softPity - 1.0 + std::ceil((1.0 - m.p) / m.softStep);
    soft = std::ceil(std::max(soft, *m.softPity));
    if (!(soft <= limit + 1.0)) soft = limit + 1.0;
    end = end ? std::min(*end, soft) : soft;
  }
  if (!end) return end;
  // The first draw whose Hazard is 1, by Hazard's own arithmetic.
  double draw = *end;
  for (int i = 0; i < 8 && draw > 1.0 && Hazard(m, draw - 1.0) >= 1.0; ++i) draw -= 1.0;
  for (int i = 0; i < 8 && draw <= limit && Hazard(m, draw) < 1.0; ++i) draw += 1.0;
  if (Hazard(m, draw) < 1.0) draw = limit + 1.0;
  return draw;
}

double WinTimeDistribution::Work(const Model& m) noexcept {
  if (!InRange(m)) return std::numeric_limits<double>::infinity();
  const std::optional<double> end = CycleEnd(m, kMaxSpan);
  if (!end) return std::numeric_limits<double>::infinity();
  const double topWins = static_cast<double>(m.wins) * (m.featured ? 2.0 : 1.0);
  const double span = (*end - FirstCycleStart(m, *end)) + (topWins - 1.0) * *end;
  if (span > kMaxSpan) return std::numeric_limits<double>::infinity();
  const double perDraw = *end - GeometricRun(m, *end) + 1.0;
  return topWins * topWins / 2.0 * *end * perDraw + topWins * span;
}

double WinTimeDistribution::Expected(const Model& m) {
  if (!(Work(m) <= kMaxWork)) return kNaN;
  const double end = *CycleEnd(m, kMaxSpan);
  const std::vector<double> weights = TopWinCountWeights(m.wins, m.featured, m.guaranteed);
  double topWins = 0;
  for (std::size_t i = 0; i < weights.size(); ++i)
    topWins += weights[i] * static_cast<double>(m.wins + static_cast<int>(i));
  return Mean(CycleWins(m, FirstCycleStart(m, end), end)) +
         (topWins - 1.0) * Mean(CycleWins(m, 0.0, end));
}

WinTimeDistribution WinTimeDistribution::Build(const Model& m) {
  WinTimeDistribution result;
  if (!(Work(m) <= kMaxWork)) return result;
  const double end = *CycleEnd(m, kMaxSpan);
  const std::size_t length = static_cast<std::size_t>(end);
  const std::vector<double> fresh = CycleWins(m, 0.0, end);
  // A count carried in at or past the end of a soft pity's rise wins at the next draw.
  const double start = FirstCycleStart(m, end);
  const std::vector<double> first = CycleWins(m, start, end);
  const std::size_t geometric = static_cast<std::size_t>(std::max(0.0, GeometricRun(m, end)));

  const std::vector<double> weights = TopWinCountWeights(m.wins, m.featured, m.guaranteed);
  const std::size_t fewest = static_cast<std::size_t>(m.wins);
  const std::size_t most = fewest + weights.size() - 1;
  const std::size_t last = first.size() + (most - 1) * length;
  std::vector<double> previous(last + 1, 0.0);
  std::vector<double> next(last + 1, 0.0);
  std::vector<double> cumulative(last + 1, 0.0);

  // Top win 1: the first cycle.
  std::size_t low = 1;
  std::size_t high = first.size();
  for (std::size_t t = low; t <= high; ++t) previous[t] = first[t - 1];
  const double q = 1.0 - m.p;
  // p q^(g - 1), the chance of the last geometric draw, as the cycle's own product gives it.
  const double lastGeometric = geometric > 0 ? fresh[geometric - 1] : 0.0;

  const auto addWeighted = [&](std::size_t topWins) {
    const double w = weights[topWins - fewest];
    if (w == 0.0) return;
    double sum = 0;
    for (std::size_t t = low; t <= high; ++t) {
      sum += previous[t];
      cumulative[t] += w * std::min(sum, 1.0);
    }
    // From the last draw the wins can come at, their chance is 1 whatever the rounding.
    for (std::size_t t = high + 1; t <= last; ++t) cumulative[t] += w;
  };

  for (std::size_t j = 1;; ++j) {
    if (j >= fewest) addWeighted(j);
    if (j == most) break;
    // previous holds the chances of the j-th top win at each draw; next gets the (j+1)-th.
    const std::size_t nextLow = low + 1;
    const std::size_t nextHigh = high + length;
    if (geometric > 0) {
      // g(t), the sum over c = 1 .. geometric of p q^(c-1) previous[t - c], ages by one draw:
      // g(t) = q g(t - 1) + p previous[t - 1] - q p q^(geometric-1) previous[t - 1 - geometric]
      // (the newest term in, the one that leaves the run out). The terms that do not depend
      // on g are worked out first, so the loop that carries g is one product and one sum.
      double* in = next.data();
      const double* from = previous.data();
      const double leavingFactor = q * lastGeometric;
      for (std::size_t t = nextLow; t <= nextHigh; ++t) in[t] = m.p * from[t - 1];
      for (std::size_t t = nextLow + geometric; t <= nextHigh; ++t)
        in[t] -= leavingFactor * from[t - 1 - geometric];
      // Four draws a step: the carried g goes straight to g(t + 4) = q^4 g + (((x1 q + x2) q
      // + x3) q + x4), so the loop waits on one product and one sum per four draws. Rounding
      // may take a sum of chances just below 0: what is kept is never below 0.
      const double q2 = q * q;
      const double q4 = q2 * q2;
      double g = 0;
      std::size_t t = nextLow;
      for (; t + 3 <= nextHigh; t += 4) {
        const double x1 = in[t], x2 = in[t + 1], x3 = in[t + 2], x4 = in[t + 3];
        const double g1 = q * g + x1;
        const double g2 = q * g1 + x2;
        const double g3 = q * g2 + x3;
        g = q4 * g + (((x1 * q + x2) * q + x3) * q + x4);
        in[t] = std::max(g1, 0.0);
        in[t + 1] = std::max(g2, 0.0);
        in[t + 2] = std::max(g3, 0.0);
        in[t + 3] = std::max(g, 0.0);
      }
      for (; t <= nextHigh; ++t) {
        g = q * g + in[t];
        in[t] = std::max(g, 0.0);
      }
    }
    // The draws past the geometric run, one whole row at a time (the same order of sums for
    // every draw, and a loop the compiler can run on vectors).
    for (std::size_t c = geometric + 1; c <= length; ++c) {
      const double h = fresh[c - 1];
      if (h == 0.0) continue;
      const std::size_t from = std::max(nextLow, low + c);
      const std::size_t to = std::min(nextHigh, high + c);
      double* __restrict out = next.data();
      const double* __restrict in = previous.data();
      for (std::size_t t = from; t <= to; ++t) out[t] += h * in[t - c];
    }
    for (std::size_t t = low; t <= high; ++t) previous[t] = 0.0;
    previous.swap(next);
    low = nextLow;
    high = nextHigh;
  }
  for (double& c : cumulative) c = std::min(c, 1.0);
  cumulative[last] = 1.0;
  result.m_cumulative = std::move(cumulative);
  return result;
}

double WinTimeDistribution::Percent(double draws) const noexcept {
  if (std::isnan(draws)) return kNaN;
  if (draws < 0.0) return 0.0;
  const double r = std::floor(draws);
  if (r >= LastDraw()) return 100.0;
  return m_cumulative[static_cast<std::size_t>(r)] * 100.0;
}

std::optional<double> WinTimeDistribution::FewestDraws(double percent) const noexcept {
  if (std::isnan(percent)) return kNaN;
  if (1.0 - (percent / 100.0) < 0.0) return std::nullopt;
  if (!(percent > 0.0)) return 0.0;
  const auto found = std::partition_point(m_cumulative.begin(), m_cumulative.end(),
                                          [&](double c) { return c * 100.0 < percent; });
  if (found == m_cumulative.end()) return LastDraw();
  return static_cast<double>(found - m_cumulative.begin());
}
