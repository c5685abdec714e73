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
  if (m.softPity) run = std::min(run, *m.softPity - 1.0);
  return run;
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
  if (m.hardPity) end = std::min(*m.hardPity, limit + 1.0);
  if (m.softPity && m.softStep > 0.0) {
    // The first i >= S with p + step (i - S + 1) >= 1, by the same arithmetic as Hazard.
    double k = std::ceil((1.0 - m.p) / m.softStep);
    if (k < 1.0) k = 1.0;
    if (k > limit + 2.0) k = limit + 2.0;
    while (k > 1.0 && m.p + m.softStep * (k - 1.0) >= 1.0) k -= 1.0;
    while (m.p + m.softStep * k < 1.0 && k <= limit + 1.0) k += 1.0;
    const double soft = std::min(*m.softPity - 1.0 + k, limit + 1.0);
    end = end ? std::min(*end, soft) : soft;
  }
  return end;
}

double WinTimeDistribution::Work(const Model& m) noexcept {
  if (!InRange(m)) return std::numeric_limits<double>::infinity();
  const std::optional<double> end = CycleEnd(m, kMaxSpan);
  if (!end) return std::numeric_limits<double>::infinity();
  const double topWins = static_cast<double>(m.wins) * (m.featured ? 2.0 : 1.0);
  const double span = (*end - std::min(m.current, *end - 1.0)) + (topWins - 1.0) * *end;
  if (span > kMaxSpan) return std::numeric_limits<double>::infinity();
  const double perDraw = *end - GeometricRun(m, *end) + 1.0;
  return topWins * topWins / 2.0 * *end * perDraw + topWins * span;
}

WinTimeDistribution WinTimeDistribution::Build(const Model& m) {
  WinTimeDistribution result;
  if (!(Work(m) <= kMaxWork)) return result;
  const double end = *CycleEnd(m, kMaxSpan);
  const std::size_t length = static_cast<std::size_t>(end);
  const std::vector<double> fresh = CycleWins(m, 0.0, end);
  // A count carried in at or past the end of a soft pity's rise wins at the next draw.
  const double start = std::min(m.current, end - 1.0);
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
    double g = 0;  // sum over c = 1 .. geometric of p q^(c-1) previous[t - c]
    for (std::size_t t = nextLow; t <= nextHigh; ++t) {
      if (geometric > 0) {
        if (t == nextLow) {
          g = m.p * previous[t - 1];
        } else {
          // Drop the term that leaves the run (c = geometric at t - 1), age the rest by one
          // draw and take in the newest.
          const double leaving = t - 1 >= geometric ? lastGeometric * previous[t - 1 - geometric] : 0.0;
          double kept = g - leaving;
          if (kept < 0.0) kept = 0.0;
          g = q * kept + m.p * previous[t - 1];
        }
      }
      double value = g;
      for (std::size_t c = geometric + 1; c <= length && c <= t; ++c) {
        value += fresh[c - 1] * previous[t - c];
      }
      next[t] = value;
    }
    for (std::size_t t = low; t <= high; ++t) previous[t] = 0.0;
    previous.swap(next);
    low = nextLow;
    high = nextHigh;
  }
  for (double& c : cumulative) c = std::min(c, 1.0);
  cumulative[last] = 1.0;
  result.m_cumulative = std::move(cumulative);

  double topWinsExpected = 0;
  for (std::size_t i = 0; i < weights.size(); ++i)
    topWinsExpected += weights[i] * static_cast<double>(fewest + i);
  result.m_expected = Mean(first) + (topWinsExpected - 1.0) * Mean(fresh);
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
