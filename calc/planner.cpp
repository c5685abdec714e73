#include "calc/planner.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "calc/core_math.h"
#include "calc/format_result.h"
#include "calc/probability.h"
#include "calc/resolve.h"
#include "calc/text_to_number.h"
#include "calc/win_time.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLn2 = 0.6931471805599453;
// Below this a power is carried as a mantissa and a binary exponent of its own.
constexpr double kTiny = 0x1p-960;
// Terms above this are scaled down by it, so the scaled sum never overflows.
constexpr int kScaleStep = 960;
constexpr double kHuge = 0x1p960;

// 1/j for the first wins, so that the steps of the sums below need no division by j (one
// rounding more each, the same bits on every build).
constexpr int kReciprocalCount = 1024;
constexpr std::array<double, kReciprocalCount> kReciprocals = [] {
  std::array<double, kReciprocalCount> r{};
  for (int j = 1; j < kReciprocalCount; ++j) r[static_cast<std::size_t>(j)] = 1.0 / j;
  return r;
}();

double Reciprocal(int j) noexcept {
  return j < kReciprocalCount ? kReciprocals[static_cast<std::size_t>(j)]
                              : 1.0 / static_cast<double>(j);
}

// S(b) = sum over j < k of C(b + j - 1, j) p^j q^b: the chance of fewer than k wins in
// b + k - 1 draws, the lower tail of the negative binomial form of I_q(b, k). Carried as
// sum * 2^scale so that neither q^b nor the terms leave the range of double. With `slope`,
// also dS/db = S ln q + sum of t_j H_j, H_j = 1/b + ... + 1/(b + j - 1), in the same scale.
struct LowerTail {
  double sum = 0;
  double slope = 0;  // without the S ln q part
  std::int64_t scale = 0;
  bool negligible = false;  // S is below 2^-1100: zero for every use

  double Value() const noexcept {
    if (negligible || scale < -4000) return 0.0;
    return std::ldexp(sum, static_cast<int>(scale > 4000 ? 4000 : scale));
  }
  // ln S, for S > 0: of S itself wherever it is a normal double, so that the scale adds no
  // rounding where the inverse ends.
  double Log() const noexcept {
    const double value = Value();
    if (value >= 0x1p-1000) return CoreLog(value);
    return CoreLog(sum) + static_cast<double>(scale) * kLn2;
  }
};

// q^b as mantissa * 2^scale: the core's pow where it stays in range, else the pow of b / 2^i
// squared i times, with the exponent kept apart. Marks the tail negligible when q^b is so
// small that no sum of at most kMaxPlanWins terms can bring it back.
void StartTail(double q, double b, LowerTail& tail) noexcept {
  double h = CorePow(q, b);
  if (!(h < kTiny) || !(q > 0.0)) {
    tail.sum = h;
    return;
  }
  int halvings = 0;
  while (h < kTiny && halvings < 64) {
    ++halvings;
    h = CorePow(q, std::ldexp(b, -halvings));
  }
  if (h < kTiny) {
    tail.negligible = true;
    return;
  }
  int exponent = 0;
  double mantissa = std::frexp(h, &exponent);
  std::int64_t scale = exponent;
  for (int i = 0; i < halvings; ++i) {
    mantissa = std::frexp(mantissa * mantissa, &exponent);
    scale = 2 * scale + exponent;
    if (scale < -(std::int64_t{1} << 40)) {
      tail.negligible = true;
      return;
    }
  }
  tail.sum = mantissa;
  tail.scale = scale;
}

// ln(1 - p) from p itself, within a few units in the last place: ln w * (-p) / (w - 1) with
// w = 1 - p rounded, whose rounding error cancels between the logarithm and the quotient.
double LogOfOneMinus(double p) noexcept {
  const double w = 1.0 - p;
  if (w == 1.0) return -p;
  return CoreLog(w) * (-p / (w - 1.0));
}

// q^b as mantissa * 2^scale from ln q: 2^y with y = b ln q / ln 2, its whole part kept apart.
void StartTailFromLog(double lnQ, double b, LowerTail& tail) noexcept {
  const double y = b * (lnQ * (1.0 / kLn2));
  if (!(y > -960.0)) {
    const double whole = std::floor(y);
    if (!(whole > -0x1p40)) {
      tail.negligible = true;
      return;
    }
    tail.sum = CorePow(2.0, y - whole);
    tail.scale = static_cast<std::int64_t>(whole);
    return;
  }
  tail.sum = CorePow(2.0, y);
}

// With `lnQ`, q^b comes from it (StartTailFromLog) rather than from the rounded q.
LowerTail ComputeLowerTail(double p, double q, double b, int k, bool withSlope,
                           std::optional<double> lnQ = std::nullopt) noexcept {
  LowerTail tail;
  if (lnQ) {
    StartTailFromLog(*lnQ, b, tail);
  } else {
    StartTail(q, b, tail);
  }
  if (tail.negligible) return tail;
  double term = tail.sum;
  double sum = term;
  double slope = 0;
  double harmonic = 0;
  std::int64_t scale = tail.scale;
  for (int j = 1; j < k; ++j) {
    const double previous = b + static_cast<double>(j - 1);
    if (withSlope) harmonic += 1.0 / previous;
    term *= previous * p * Reciprocal(j);
    sum += term;
    if (withSlope) slope += term * harmonic;
    if (sum > kHuge) {
      term = std::ldexp(term, -kScaleStep);
      sum = std::ldexp(sum, -kScaleStep);
      slope = std::ldexp(slope, -kScaleStep);
      scale += kScaleStep;
    }
  }
  tail.sum = sum;
  tail.slope = slope;
  tail.scale = scale;
  return tail;
}

double AtLeastWinsPercent(double n, double d, double r, int k) noexcept {
  const double b = r - static_cast<double>(k - 1);
  if (b <= 0.0) return 0.0;
  if (std::isinf(b)) return WinPercent(n, d, r);
  const double p = n / d;
  const double q = (d - n) / d;
  // Inside 0 < p < 1, q^b from p itself (as the inverse takes it); outside, the rounded q
  // carries the NaNs and infinities through as it always has.
  const bool inside = p > 0.0 && p < 1.0 && !std::isnan(b);
  double s = ComputeLowerTail(p, q, b, k, false,
                              inside ? std::optional<double>(LogOfOneMinus(p)) : std::nullopt)
                 .Value();
  // Rounding may carry a sum of chances just past 1; no chance is below 0.
  if (p > 0.0 && p < 1.0 && s > 1.0) s = 1.0;
  return (1.0 - s) * 100.0;
}

// The inverse normal distribution function, roughly (relative error about 1e-3): only a start
// for the iteration, whose result does not depend on it beyond its last bits.
double RoughNormalQuantile(double y) noexcept {
  const double t = y < 0.5 ? y : 1.0 - y;
  const double s = std::sqrt(-2.0 * CoreLog(t));
  const double z = s - (2.515517 + s * (0.802853 + s * 0.010328)) /
                           (1.0 + s * (1.432788 + s * (0.189269 + s * 0.001308)));
  return y < 0.5 ? -z : z;
}

// The b = r - k + 1 where S(b) = e, for 0 < e < 1, 0 < p < 1 and k >= 2: Newton's method on
// ln S, which is concave and falling in b, so after the first step the iterates fall towards
// the root from above; a bracket catches any step that leaves it. ln q and q^b are taken from
// p, not from the rounded (d - n) / d, whose rounding (relative u) would move ln q by u / p;
// the forward chance takes them the same way, so that the two agree.
double SolveLowerTail(double p, double q, double e, int k) noexcept {
  const double lnE = CoreLog(e);
  const double lnQ = LogOfOneMinus(p);
  // The draws of a Poisson process of rate -ln q to its k-th event (a gamma quantile, by
  // Wilson and Hilferty), as a start.
  const double kd = static_cast<double>(k);
  const double z = RoughNormalQuantile(1.0 - e);
  const double c = 1.0 - 1.0 / (9.0 * kd) + z / (3.0 * std::sqrt(kd));
  double b = kd * c * c * c / -lnQ - (kd - 1.0);
  double low = 0.0;
  double high = std::numeric_limits<double>::infinity();
  if (!(b > 0.0) || !std::isfinite(b)) b = kd / -lnQ;
  for (int iteration = 0; iteration < 100; ++iteration) {
    const LowerTail tail = ComputeLowerTail(p, q, b, k, true, lnQ);
    if (tail.negligible || tail.sum == 0.0) {
      high = b;
      b = (low + b) / 2;
      continue;
    }
    const double g = tail.Log() - lnE;
    if (g > 0.0) {
      low = b;
    } else if (g < 0.0) {
      high = b;
    } else {
      return b;
    }
    const double slope = lnQ + tail.slope / tail.sum;  // d ln S / db
    const double step = g / slope;
    double next = b - step;
    // A step this small ends the iteration: the error left is about its square.
    if (std::fabs(step) <= 0x1p-27 * b) return next;
    if (!(next > low && next < high)) next = std::isinf(high) ? 2.0 * b : (low + high) / 2;
    if (next == b) return b;
    b = next;
  }
  return b;
}

double AtLeastWinsDraws(double n, double d, double percent, int k) noexcept {
  const double e = 1.0 - (percent / 100.0);
  const double kMinus1 = static_cast<double>(k - 1);
  if (e >= 1.0) return std::isnan(percent) ? kNaN : 0.0;
  const double p = n / d;
  if (p == 1.0 && e >= 0.0) return static_cast<double>(k);
  const double q = (d - n) / d;
  if (!(p > 0.0 && p < 1.0 && q > 0.0 && q < 1.0)) return kNaN;
  return SolveLowerTail(p, q, e, k) + kMinus1;
}

// The percentage of at least `wins` wins in r draws of the binomial: the calculator's formula
// for one win, the tail for more.
double BinomialPercent(double n, double d, double r, int wins) noexcept {
  return wins <= 1 ? WinPercent(n, d, r) : AtLeastWinsPercent(n, d, r, wins);
}

// The draws of `plan` at the chance n/d, as calc/win_time.h models them (chances in 0 to 1).
WinTimeDistribution::Model WinTimeModel(double n, double d, const DrawPlan& plan) noexcept {
  WinTimeDistribution::Model model;
  model.p = n / d;
  model.hardPity = plan.pity;
  model.softPity = plan.softPity;
  model.softStep = plan.softStep / 100.0;
  model.current = plan.current.value_or(0.0);
  if (plan.featured) model.featured = *plan.featured / 100.0;
  model.guaranteed = plan.guaranteed;
  model.wins = plan.wins;
  return model;
}

// A plan that counts whole draws, worked out once for the chance n/d: by the distribution of
// calc/win_time.h where a cycle ends (a pity, a soft pity, a sure chance), else by the mixture
// of binomial tails over the number of top wins that the featured wins take.
class WholePlan {
 public:
  WholePlan(double n, double d, const DrawPlan& plan)
      : m_n(n), m_d(d), m_plan(plan) {
    m_model = WinTimeModel(n, d, plan);
    m_valid = m_model.p >= 0.0 && m_model.p <= 1.0 && plan.wins >= 1 &&
              plan.wins <= kMaxWholePlanWins;
    if (!m_valid) return;
    m_cycles = WinTimeDistribution::CycleEnd(m_model, WinTimeDistribution::kMaxSpan).has_value();
    if (m_cycles) {
      m_valid = WinTimeDistribution::Work(m_model) <= WinTimeDistribution::kMaxWork;
    } else {
      m_weights = TopWinCountWeights(plan.wins, m_model.featured, plan.guaranteed);
    }
  }

  bool Valid() const noexcept { return m_valid; }

  double Percent(double r) const noexcept {
    if (!m_valid || std::isnan(r)) return kNaN;
    if (m_cycles) return Distribution().Percent(r);
    if (r < 0.0) return 0.0;
    const double whole = std::floor(r);
    double percent = 0;
    for (std::size_t i = 0; i < m_weights.size(); ++i) {
      if (m_weights[i] == 0.0) continue;
      percent += m_weights[i] * BinomialPercent(m_n, m_d, whole, m_plan.wins + static_cast<int>(i));
    }
    return percent > 100.0 ? 100.0 : percent;
  }

  std::optional<double> Draws(double percent) const noexcept {
    if (!m_valid || std::isnan(percent)) return kNaN;
    if (m_cycles) return Distribution().FewestDraws(percent);
    if (!(percent > 0.0)) return 0.0;
    if (!(1.0 - (percent / 100.0) > 0.0) || m_model.p == 0.0) return std::nullopt;
    // The mixture reaches the target no later than its slowest part does.
    const int most = m_plan.wins + static_cast<int>(m_weights.size()) - 1;
    const std::optional<double> slowest =
        most <= 1 ? RepetitionsFor(m_n, m_d, percent)
                  : std::optional<double>(AtLeastWinsDraws(m_n, m_d, percent, most));
    if (!slowest || !std::isfinite(*slowest)) return kNaN;
    double high = std::ceil(*slowest) + 1.0;
    for (int i = 0; i < 64 && Percent(high) < percent; ++i) high *= 2.0;
    // A chance so small that no double of draws shows the target: no answer to give.
    if (!(Percent(high) >= percent)) return kNaN;
    double low = -1.0;  // Percent(low) < percent
    while (high - low > 1.0) {
      const double middle = std::floor((low + high) / 2.0);
      // Past 2^53 draws the doubles between the two run out before they are one draw apart:
      // high is then the fewest draws a double can name.
      if (!(middle > low && middle < high)) break;
      if (middle >= 0.0 && Percent(middle) >= percent) {
        high = middle;
      } else {
        low = middle;
      }
    }
    return high;
  }

  double Expected() const noexcept {
    if (!m_valid) return kNaN;
    if (m_cycles) return WinTimeDistribution::Expected(m_model);
    double topWins = 0;
    for (std::size_t i = 0; i < m_weights.size(); ++i)
      topWins += m_weights[i] * static_cast<double>(m_plan.wins + static_cast<int>(i));
    // Without a chance of its own no win ever comes (a chance of -0 included).
    if (m_model.p == 0.0) return std::numeric_limits<double>::infinity();
    return topWins * m_d / m_n;
  }

 private:
  // Built at the first question that needs it.
  const WinTimeDistribution& Distribution() const {
    if (!m_distribution) m_distribution = WinTimeDistribution::Build(m_model);
    return *m_distribution;
  }

  double m_n;
  double m_d;
  DrawPlan m_plan;
  WinTimeDistribution::Model m_model;
  bool m_valid = false;
  bool m_cycles = false;
  mutable std::optional<WinTimeDistribution> m_distribution;
  std::vector<double> m_weights;
};

// A cost as text: never "-0.00".
std::string CostText(double cost) {
  std::string text = FormatResult(cost);
  if (text == "-0.00") text = "0.00";
  return text;
}

}  // namespace

bool CountsWholeDraws(const DrawPlan& plan) noexcept {
  return plan.softPity || plan.current || plan.featured || plan.guaranteed ||
         (plan.pity && plan.wins > 1);
}

bool PlanIsComputable(double n, double d, const DrawPlan& plan) noexcept {
  if (!CountsWholeDraws(plan)) return true;
  if (plan.wins < 1 || plan.wins > kMaxWholePlanWins) return false;
  const WinTimeDistribution::Model model = WinTimeModel(n, d, plan);
  if (!(model.p >= 0.0 && model.p <= 1.0)) return true;
  if (!WinTimeDistribution::CycleEnd(model, WinTimeDistribution::kMaxSpan)) return true;
  return WinTimeDistribution::Work(model) <= WinTimeDistribution::kMaxWork;
}

double PlanPercent(double n, double d, double r, const DrawPlan& plan) noexcept {
  if (plan.wins > kMaxPlanWins) return kNaN;
  if (CountsWholeDraws(plan)) return WholePlan(n, d, plan).Percent(r);
  if (plan.pity) {
    if (plan.wins > 1) return kNaN;
    if (r >= *plan.pity) return 100.0;
    return WinPercent(n, d, r);
  }
  if (plan.wins <= 1) return WinPercent(n, d, r);
  return AtLeastWinsPercent(n, d, r, plan.wins);
}

std::optional<double> PlanDraws(double n, double d, double percent,
                                const DrawPlan& plan) noexcept {
  if (plan.wins > kMaxPlanWins) return kNaN;
  if (CountsWholeDraws(plan)) return WholePlan(n, d, plan).Draws(percent);
  if (plan.pity) {
    if (plan.wins > 1) return kNaN;
    const double pity = *plan.pity;
    const std::optional<double> draws = RepetitionsFor(n, d, percent);
    if (!draws) {
      if (1.0 - (percent / 100.0) == 0.0) return pity;
      return std::nullopt;
    }
    // Without a chance of its own only the pity's draw wins.
    if (n / d == 0.0 && percent > 0.0) return pity;
    return *draws > pity ? pity : *draws;
  }
  if (plan.wins <= 1) return RepetitionsFor(n, d, percent);
  if (!(1.0 - (percent / 100.0) > 0.0)) return std::nullopt;
  return AtLeastWinsDraws(n, d, percent, plan.wins);
}

double PlanWholeDraws(double n, double d, double percent, double draws,
                      const DrawPlan& plan) noexcept {
  if (!std::isfinite(draws)) return draws;
  if (CountsWholeDraws(plan)) return draws;
  // Beyond 2^52 every double is whole and one draw more or less is no other number.
  if (draws >= 0x1p52) return draws;
  if (!(percent > 0.0)) return 0.0;
  double whole = draws > 0.0 ? std::ceil(draws) : 0.0;
  for (int i = 0; i < 3 && whole > 0.0 && PlanPercent(n, d, whole - 1.0, plan) >= percent; ++i)
    whole -= 1.0;
  for (int i = 0; i < 3 && PlanPercent(n, d, whole, plan) < percent; ++i) whole += 1.0;
  return whole;
}

double ExpectedDrawsToFirstWin(double n, double d, std::optional<double> pity) noexcept {
  if (!pity) return d / n;
  if (n / d == 0.0) return *pity;
  const double q = (d - n) / d;
  return (1.0 - CorePow(q, *pity)) * d / n;
}

double ExpectedDrawsToWins(double n, double d, const DrawPlan& plan) noexcept {
  if (plan.wins > kMaxPlanWins) return kNaN;
  if (CountsWholeDraws(plan)) return WholePlan(n, d, plan).Expected();
  if (plan.wins <= 1) return ExpectedDrawsToFirstWin(n, d, plan.pity);
  return static_cast<double>(plan.wins) * d / n;
}

PlanChanceTexts PlanChance(double n, double d, double r, const DrawPlan& plan) {
  PlanChanceTexts texts;
  texts.percent = FormatResult(PlanPercent(n, d, r, plan));
  const double counted = CountsWholeDraws(plan) && r >= 0.0 ? std::floor(r) : r;
  if (plan.cost) texts.cost = CostText(*plan.cost * (counted < 0.0 ? 0.0 : counted));
  return texts;
}

PlanTargetTexts PlanTarget(double n, double d, double percent, const DrawPlan& plan) {
  PlanTargetTexts texts;
  const std::optional<double> draws = PlanDraws(n, d, percent, plan);
  if (!draws) {
    texts.draws = kUnreachableText;
    return texts;
  }
  const double whole = PlanWholeDraws(n, d, percent, *draws, plan);
  texts.draws = FormatResult(*draws);
  texts.wholeDraws = FormatResult(whole);
  if (plan.cost) {
    texts.cost = CostText(*plan.cost * (*draws < 0.0 ? 0.0 : *draws));
    texts.wholeCost = CostText(*plan.cost * whole);
  }
  return texts;
}

PlanExpectationTexts PlanExpectation(double n, double d, const DrawPlan& plan) {
  PlanExpectationTexts texts;
  double draws = 0;
  if (CountsWholeDraws(plan)) {
    DrawPlan first = plan;
    first.wins = 1;
    draws = ExpectedDrawsToWins(n, d, first);
  } else {
    draws = ExpectedDrawsToFirstWin(n, d, plan.pity);
  }
  texts.draws = FormatResult(draws);
  if (plan.cost) texts.cost = CostText(*plan.cost * draws);
  return texts;
}

PlanExpectationTexts PlanWinsExpectation(double n, double d, const DrawPlan& plan) {
  PlanExpectationTexts texts;
  const double draws = ExpectedDrawsToWins(n, d, plan);
  texts.draws = FormatResult(draws);
  if (plan.cost) texts.cost = CostText(*plan.cost * draws);
  return texts;
}

PlanCurve BuildPlanCurve(double n, double d, const DrawPlan& plan, int pointCount) {
  PlanCurve curve;
  if (pointCount < 2) return curve;
  // A plan of whole draws is worked out once for every point.
  std::optional<WholePlan> whole;
  if (CountsWholeDraws(plan) && plan.wins <= kMaxPlanWins) whole.emplace(n, d, plan);
  const auto percentAt = [&](double r) {
    return whole ? whole->Percent(r) : PlanPercent(n, d, r, plan);
  };
  const auto drawsFor = [&](double percent) {
    return whole ? whole->Draws(percent) : PlanDraws(n, d, percent, plan);
  };
  std::optional<double> end = drawsFor(TextToNumber("99.9"));
  // A sure chance reaches 100 at once: the K-th win at draw K.
  if (end && *end == 0.0 && n / d == 1.0) end = static_cast<double>(plan.wins < 1 ? 1 : plan.wins);
  if (!end || !(*end > 0.0) || !std::isfinite(*end)) return curve;
  curve.endDraws = *end;
  const double steps = static_cast<double>(pointCount - 1);
  const bool pityInRange = !whole && plan.pity && *plan.pity <= *end;
  for (int i = 0; i < pointCount; ++i) {
    const double r = i == pointCount - 1 ? *end : *end * static_cast<double>(i) / steps;
    if (pityInRange && r >= *plan.pity &&
        (curve.points.empty() || curve.points.back().draws < *plan.pity)) {
      // The step at the guaranteed draw: the chance just before it, then 100.
      curve.points.push_back({*plan.pity, WinPercent(n, d, *plan.pity)});
    }
    curve.points.push_back({r, percentAt(r)});
  }
  for (std::string_view target : kPlanMilestonePercents) {
    const double percent = TextToNumber(target);
    const std::optional<double> draws = drawsFor(percent);
    if (!draws || !(*draws >= 0.0) || *draws > *end) continue;
    curve.milestones.push_back({CurveMilestone::Kind::kTarget,
                                {*draws, percent},
                                std::string(target),
                                FormatResult(*draws)});
  }
  for (double multiple : kPlanDenominatorMultiples) {
    const double r = multiple * d;
    if (!(r >= 0.0) || r > *end) continue;
    const double percent = percentAt(r);
    curve.milestones.push_back({CurveMilestone::Kind::kDraws,
                                {r, percent},
                                FormatResult(percent),
                                FormatResult(r)});
  }
  return curve;
}

std::optional<PlanUpdate> ResolvePlan(const CalcFieldTexts& texts, const DrawPlan& plan) {
  const std::optional<CalcField> fills = FieldPressFills(texts);
  if (!fills) return std::nullopt;
  const double n = TextToNumber(texts.numerator);
  const double d = TextToNumber(texts.denominator);
  if (*fills == CalcField::kWinPercent) {
    PlanChanceTexts chance = PlanChance(n, d, TextToNumber(texts.repetitions), plan);
    return PlanUpdate{CalcField::kWinPercent, std::move(chance.percent), {},
                      std::move(chance.cost), {}};
  }
  PlanTargetTexts target = PlanTarget(n, d, TextToNumber(texts.winPercent), plan);
  return PlanUpdate{CalcField::kRepetitions, std::move(target.draws),
                    std::move(target.wholeDraws), std::move(target.cost),
                    std::move(target.wholeCost)};
}
