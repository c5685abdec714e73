// libFuzzer target of the inference: the posterior over settings, the exact interval of a rate
// and the command line of --infer and --interval, over any inputs.
//
// Input: a byte for the settings (1 to 6) and one for the kinds (1 to 3), a byte of choices;
// then doubles, 8 bytes each (missing bytes are zero): the draws, a count per kind, a
// numerator and a denominator per setting and kind, a weight per setting; then three 4-byte
// counts and a byte for an interval (hits, draws below 2^24, and a level); what is left is a
// command line, its arguments separated by zero bytes, after --infer or --interval. Every
// violated property prints what failed and aborts: a posterior is NaN throughout or fractions
// summing to 1 whose greatest is the most likely setting; an interval of whole hits in whole
// draws holds the observed rate, and its bounds are the roots of the tails they were solved for; a
// text is never empty nor longer than a field's 99 bytes; the command line answers something.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/inference.h"
#include "cli/inference_options.h"

namespace {

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "inference_fuzz: %s\n", what);
  std::abort();
}

// Reads from the input's bytes in order; zeros past its end.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

  double Double() {
    std::uint8_t bytes[8] = {};
    for (std::uint8_t& byte : bytes) byte = Byte();
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

  std::uint32_t Count() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    return value & 0xffffff;
  }

  std::string_view Rest() const {
    return m_at < m_size ? std::string_view(reinterpret_cast<const char*>(m_data + m_at),
                                            m_size - m_at)
                         : std::string_view();
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

void RequireText(const std::string& text) {
  Require(!text.empty(), "an empty text");
  Require(text.size() < 100, "a text longer than a field holds");
}

void CheckPosterior(Reader& in, std::uint8_t choices) {
  const std::size_t settingCount = 1 + in.Byte() % 6;
  const std::size_t kinds = 1 + in.Byte() % 3;
  const double draws = in.Double();
  std::vector<double> hits(kinds);
  for (double& k : hits) k = in.Double();
  std::vector<std::vector<DrawChance>> settings(settingCount);
  for (std::vector<DrawChance>& row : settings) {
    row.resize(kinds);
    for (DrawChance& chance : row) chance = {in.Double(), in.Double()};
  }
  std::vector<double> prior;
  if (choices & 1) {
    prior.resize(settingCount);
    for (double& w : prior) w = in.Double();
  }
  const SettingPosterior posterior = PosteriorOverSettings(draws, hits, settings, prior);
  Require(posterior.probabilities.size() == settingCount, "a posterior of another length");
  if (!posterior.mostLikely) {
    for (double p : posterior.probabilities) Require(std::isnan(p), "a number without a winner");
  } else {
    Require(*posterior.mostLikely < settingCount, "a most likely setting out of range");
    double sum = 0;
    for (double p : posterior.probabilities) {
      Require(p >= 0 && p <= 1, "a posterior outside 0 to 1");
      Require(p <= posterior.probabilities[*posterior.mostLikely], "a greater one than the most "
                                                                  "likely");
      sum += p;
    }
    Require(std::fabs(sum - 1) <= 1e-14, "posteriors not summing to 1");
  }
  const SettingPosteriorTexts texts = PosteriorTexts(posterior);
  for (const std::string& text : texts.percents) RequireText(text);
}

void CheckInterval(Reader& in) {
  const double hits = in.Count();
  const double draws = in.Count();
  const double level = 0.5 + (in.Byte() % 199) / 2.0;  // 0.5 to 99.5
  const RateInterval interval = ClopperPearsonInterval(hits, draws, level);
  const RateIntervalTexts texts = IntervalTexts(interval);
  RequireText(texts.lower);
  RequireText(texts.upper);
  if (!(hits <= draws && draws >= 1)) {
    Require(std::isnan(interval.lower) && std::isnan(interval.upper), "an interval of nothing");
    return;
  }
  const auto requireOf = [&](bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "%.17g hits in %.17g draws at %.17g: ", hits, draws, level);
    Require(ok, what);
  };
  const double rate = hits / draws;
  requireOf(interval.lower >= 0 && interval.lower <= rate, "a lower bound above the rate");
  requireOf(interval.upper <= 1 && interval.upper >= rate, "an upper bound below the rate");
  // Each bound is the root of its tail equation to a relative 1e-12 of the chance or of its
  // complement, whichever is smaller (near 1 a double has few digits of 1 - x): the tails a
  // little below and a little above it lie on both sides of the target.
  const double tail = (100 - level) / 200;
  const auto straddles = [&](double x, auto tailAt) {
    const double delta = 1e-12 * std::fmin(x, 1 - x) + 4 * (std::nextafter(x, 2.0) - x);
    const double below = tailAt(std::fmax(0.0, x - delta));
    const double above = tailAt(std::fmin(1.0, x + delta));
    return std::fmin(below, above) * (1 - 1e-9) <= tail &&
           tail <= std::fmax(below, above) * (1 + 1e-9);
  };
  if (hits > 0 && interval.lower > 0) {
    requireOf(straddles(interval.lower,
                        [&](double x) { return IncompleteBeta(hits, draws - hits + 1, x).lower; }),
              "a lower bound that misses its tail");
  }
  if (hits < draws && interval.upper < 1) {
    requireOf(straddles(interval.upper,
                        [&](double x) { return IncompleteBeta(hits + 1, draws - hits, x).upper; }),
              "an upper bound that misses its tail");
  }
}

void CheckCommandLine(std::string_view rest, bool infer) {
  std::vector<std::string_view> args = {infer ? "--infer" : "--interval"};
  for (;;) {
    const std::size_t zero = rest.find('\0');
    args.push_back(rest.substr(0, zero));
    if (zero == std::string_view::npos) break;
    rest.remove_prefix(zero + 1);
  }
  const InferenceAnswer answer = AnswerInference(args);
  if (answer.kind == InferenceAnswer::Kind::kOk) {
    Require(!answer.text.empty() && answer.text.back() == '\n', "an answer without its lines");
  } else if (answer.kind == InferenceAnswer::Kind::kUsage ||
             answer.kind == InferenceAnswer::Kind::kNoResult) {
    Require(!answer.text.empty() && answer.text.find('\n') == std::string::npos,
            "a problem that is not one line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const std::uint8_t choices = in.Byte();
  CheckPosterior(in, choices);
  CheckInterval(in);
  CheckCommandLine(in.Rest(), (choices & 2) != 0);
  return 0;
}
