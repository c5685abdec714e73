/*
 * Checks the inference of a machine's setting from its draws and hits: posteriors over settings,
 * exact confidence intervals for a rate, the incomplete beta function with its inverse, and the
 * parsing of typed numbers. Two tests walk reference tables, rebuilding a row's machine and prior
 * from their names, computing the result, then comparing both the raw doubles and the rounded
 * texts. The others pin edge cases with values that can be worked out by hand. Input outside the
 * domain is expected to come back as NaN or an empty optional. The tests share no mutable state,
 * so their order does not matter.
 */
#include "calc/inference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "calc/format_result.h"
#include "tests/calc/inference_table.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds the chances as settings, then kinds, from the table called `name`. The name must be one
// of the three below: another gives an empty list, and the table test reads settings[0] for the
// number of kinds.
std::vector<std::vector<DrawChance>> Machine(const char* name) {
  std::vector<std::vector<DrawChance>> settings;
  // Generic, so that tables with different numbers of settings or kinds, which are different array
  // types, go through the same loop.
  const auto add = [&](const auto& table) {
    for (const auto& row : table) {
      std::vector<DrawChance>& kinds = settings.emplace_back();
      for (const TableChance& chance : row) {
        kinds.push_back({chance.numerator, chance.denominator});
      }
    }
  };
  if (std::strcmp(name, "kSixBigReg") == 0) add(kSixBigReg);
  if (std::strcmp(name, "kSixThreeKinds") == 0) add(kSixThreeKinds);
  if (std::strcmp(name, "kThreeWhole") == 0) add(kThreeWhole);
  return settings;
}

// Weights, one per setting, which need not sum to 1: "weighted" sums to 100. "zero" rules out the
// fourth setting. Any other name gives an empty prior, which weighs the settings equally. Both
// lists have six entries, so they fit six-setting machines only.
std::vector<double> Prior(const char* name) {
  if (std::strcmp(name, "weighted") == 0) return {40, 25, 15, 10, 6, 4};
  if (std::strcmp(name, "zero") == 0) return {1, 1, 1, 0, 1, 1};
  return {};
}

// The table's posteriors: each within a relative 1e-10 of the 50-digit value (an absolute
// 1e-12 percent for the tiny ones), and the text correctly rounded wherever that is decidable.
TEST(PosteriorOverSettings, MatchesTheFiftyDigitTable) {
  int texts = 0;
  int equal = 0;
  int decidable = 0;
  for (const PosteriorRow& row : kPosteriorTable) {
    const std::vector<std::vector<DrawChance>> settings = Machine(row.machine);
    // A table row has room for three kinds; only as many hits as the machine has kinds are passed
    // on.
    const std::vector<double> hits(row.hits, row.hits + settings[0].size());
    const std::vector<double> prior = Prior(row.prior);
    const SettingPosteriorTexts shown =
        PosteriorTexts(PosteriorOverSettings(row.draws, hits, settings, prior));
    // The unrounded posterior is needed beside the texts, as rounding would hide errors of the
    // size tested here.
    const SettingPosterior posterior = PosteriorOverSettings(row.draws, hits, settings, prior);
    SCOPED_TRACE(std::string(row.machine) + " draws " + std::to_string(row.draws) + " hits " +
                 std::to_string(row.hits[0]) + "," + std::to_string(row.hits[1]) + "," +
                 std::to_string(row.hits[2]) + " prior " + row.prior);
    // Stops the test here on a wrong count, since the loop indexes the percents by setting.
    ASSERT_EQ(shown.percents.size(), settings.size());
    for (std::size_t s = 0; s < settings.size(); ++s) {
      const double percent = 100 * posterior.probabilities[s];
      // The two tolerances are equal at 0.01 percent. At 50 percent the relative part rules, about
      // 5e-9; at 1e-6 percent the absolute 1e-12 does.
      EXPECT_NEAR(percent, row.exact[s], 1e-10 * row.exact[s] + 1e-12) << "setting " << s;
      ++texts;
      // Counted for the summary only: a text that differs where rounding is not decidable lowers
      // this number without failing the test.
      equal += shown.percents[s] == row.text[s];
      if (row.decidable[s]) {
        ++decidable;
        EXPECT_EQ(shown.percents[s], row.text[s]) << "setting " << s;
      }
    }
  }
  std::cout << "posteriors: " << equal << " of " << texts << " texts equal the correctly rounded "
            << "ones (" << decidable << " decidable)\n";
}

// The table's intervals: each bound within a relative 1e-13 of the 50-digit one, and the odds'
// texts correctly rounded wherever that is decidable.
TEST(ClopperPearsonInterval, MatchesTheFiftyDigitTable) {
  int texts = 0;
  int equal = 0;
  int decidable = 0;
  double worst = 0;
  for (const IntervalRow& row : kIntervalTable) {
    SCOPED_TRACE(std::to_string(row.hits) + "/" + std::to_string(row.draws) + " at " +
                 std::to_string(row.level));
    const RateInterval interval = ClopperPearsonInterval(row.hits, row.draws, row.level);
    // With no hits the expected bound and the tolerance are both 0, so the result must be exactly
    // 0.
    EXPECT_NEAR(interval.lower, row.lower, 1e-13 * row.lower);
    EXPECT_NEAR(interval.upper, row.upper, 1e-13 * row.upper);
    // The relative error divides by the expected bound, so a lower bound of 0 is left out.
    if (row.lower != 0) worst = std::fmax(worst, std::fabs(interval.lower / row.lower - 1));
    worst = std::fmax(worst, std::fabs(interval.upper / row.upper - 1));
    const RateIntervalTexts shown = IntervalTexts(interval);
    // The table holds the odds without the leading "1/" that the shown text has.
    const std::string lower = "1/" + std::string(row.lowerOdds);
    const std::string upper = "1/" + std::string(row.upperOdds);
    texts += 2;
    equal += (shown.lower == lower) + (shown.upper == upper);
    decidable += row.lowerDecidable + row.upperDecidable;
    if (row.lowerDecidable) {
      EXPECT_EQ(shown.lower, lower);
    }
    if (row.upperDecidable) {
      EXPECT_EQ(shown.upper, upper);
    }
  }
  std::cout << "intervals: " << equal << " of " << texts << " texts equal the correctly rounded "
            << "ones (" << decidable << " decidable); worst relative error " << worst << "\n";
}

// One call and its expected answer. `hits` has an entry per kind, `settings` a row per setting
// with a chance per kind; an empty `prior` means equal weights, and an empty `mostLikely` that no
// setting can be named.
struct PosteriorCase {
  const char* name;
  double draws;
  std::vector<double> hits;
  std::vector<std::vector<DrawChance>> settings;
  std::vector<double> prior;
  std::vector<std::string> percents;  // "nan" for each when nothing can be said
  std::optional<std::size_t> mostLikely;
};

TEST(PosteriorOverSettings, EdgesOfTheModel) {
  const std::vector<std::vector<DrawChance>> twoCoins = {{{1, 2}}, {{1, 4}}};
  // Some by hand: one hit in one draw weighs 1/2 against 1/4, so 2/3 and 1/3. Five hits without a
  // miss weigh 1/32 against 1/1024, so 32/33, or 96.97. With the impossible kind unseen, the 99
  // misses weigh 0.98^99 against 0.96^99, about 1 to 0.13, or 88.51.
  const std::vector<PosteriorCase> cases = {
      // 1 hit in 1 draw: 1/2 against 1/4.
      {"one draw", 1, {1}, twoCoins, {}, {"66.67", "33.33"}, 0},
      {"no draws leave the prior", 0, {0}, twoCoins, {3, 1}, {"75.00", "25.00"}, 0},
      {"equal settings: the first is most likely",
       10,
       {2},
       {{{1, 3}}, {{1, 3}}},
       {},
       {"50.00", "50.00"},
       0},
      // A kind that a setting cannot give, seen once, rules it out; unseen, it costs nothing.
      {"impossible kind seen",
       100,
       {1, 1},
       {{{1, 50}, {0, 1}}, {{1, 50}, {1, 50}}},
       {},
       {"0.00", "100.00"},
       1},
      {"impossible kind unseen",
       100,
       {1, 0},
       {{{1, 50}, {0, 1}}, {{1, 50}, {1, 50}}},
       {},
       {"88.51", "11.49"},
       0},
      // Every draw a hit: only a setting whose chances sum to 1 can give no miss.
      {"chances summing to one, a miss",
       6,
       {2, 3},
       {{{1, 2}, {1, 2}}, {{1, 4}, {1, 4}}},
       {},
       {"0.00", "100.00"},
       1},
      {"chances summing to one, no miss",
       5,
       {2, 3},
       {{{1, 2}, {1, 2}}, {{1, 4}, {1, 4}}},
       {},
       {"96.97", "3.03"},
       0},
      {"a zero weight rules a setting out", 10, {5}, twoCoins, {0, 1}, {"0.00", "100.00"}, 1},
      {"no setting can give it", 10, {1}, {{{0, 1}}, {{0, 5}}}, {}, {"nan", "nan"}, {}},
      {"prior of the wrong length", 10, {1}, twoCoins, {1, 1, 1}, {"nan", "nan"}, {}},
      {"a row of the wrong length", 10, {1}, {{{1, 2}}, {{1, 4}, {1, 4}}}, {}, {"nan", "nan"}, {}},
      {"a negative chance", 10, {1}, {{{1, 2}}, {{-1, 4}}}, {}, {"nan", "nan"}, {}},
      // 10^8 draws: likelihoods of e^-2000000 and less, still a posterior.
      {"10^8 draws",
       1e8,
       {333000},
       {{{1, 300}}, {{1, 301}}, {{1, 299}}},
       {},
       {"65.39", "31.30", "3.31"},
       0},
      {"10^8 draws, close", 1e8, {333300}, {{{1, 300}}, {{1, 300.1}}}, {}, {"50.19", "49.81"}, 0},
  };
  for (const PosteriorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SettingPosterior posterior = PosteriorOverSettings(c.draws, c.hits, c.settings, c.prior);
    const SettingPosteriorTexts texts = PosteriorTexts(posterior);
    // Comparing texts also covers the cases without an answer: "nan" equals "nan", while a NaN
    // double is unequal to itself.
    EXPECT_EQ(texts.percents, c.percents);
    EXPECT_EQ(texts.mostLikely, c.mostLikely);
    EXPECT_EQ(posterior.mostLikely, c.mostLikely);
  }
}

TEST(PosteriorOverSettings, LogLikelihoodsAreThoseOfTheModel) {
  const std::vector<std::vector<DrawChance>> settings = {{{1, 4}, {1, 8}}, {{0, 1}, {1, 8}}};
  const std::vector<double> hits = {2, 1};
  const SettingPosterior posterior = PosteriorOverSettings(10, hits, settings, {});
  // Ten draws less three hits leave seven misses, each with chance 1 - 1/4 - 1/8 = 0.625. The
  // count of possible orders is not part of the value; it is the same for each setting and would
  // cancel in the posterior.
  EXPECT_NEAR(posterior.logLikelihoods[0],
              2 * std::log(0.25) + std::log(0.125) + 7 * std::log(0.625), 1e-14);
  // This setting gives kind 1 no chance, yet it was hit twice: the logarithm is exactly minus
  // infinity, not NaN.
  EXPECT_EQ(posterior.logLikelihoods[1], -std::numeric_limits<double>::infinity());
}

TEST(IncompleteBeta, KnownValuesAndDomain) {
  struct Case {
    double a, b, x, lower, tolerance;
  };
  // I_x(1, b) = 1 - (1 - x)^b, I_x(a, 1) = x^a, I_{1/2}(a, a) = 1/2; at the mean of a million
  // draws the continued fraction takes a thousand steps.
  for (const Case& c :
       {Case{1, 10, 0.1, 1 - std::pow(0.9, 10), 1e-15}, Case{5, 1, 0.3, std::pow(0.3, 5), 1e-15},
        Case{40, 40, 0.5, 0.5, 1e-15}, Case{100, 100, 0.5, 0.5, 1e-14},
        Case{1e6, 1e6, 0.5, 0.5, 1e-12}, Case{3, 7, 0, 0, 0}, Case{3, 7, 1, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " " + std::to_string(c.x));
    const BetaTails tails = IncompleteBeta(c.a, c.b, c.x);
    // The tolerance is relative to each tail, so at x = 0 and x = 1 the empty tail must be exactly
    // 0.
    EXPECT_NEAR(tails.lower, c.lower, c.tolerance * c.lower);
    EXPECT_NEAR(tails.upper, 1 - c.lower, c.tolerance * (1 - c.lower));
  }
  // Outside the domain: a zero or fractional parameter, and an x that is below 0, above 1 or NaN.
  // The last two fields are not used here.
  for (const Case& c : {Case{0, 2, 0.5, 0, 0}, Case{2.5, 2, 0.5, 0, 0}, Case{2, 2, -0.1, 0, 0},
                        Case{2, 2, kNaN, 0, 0}, Case{2, 2, 1.5, 0, 0}}) {
    EXPECT_TRUE(std::isnan(IncompleteBeta(c.a, c.b, c.x).lower));
  }
  // The inverse gives back the x of the smaller tail, below and above 1/2, for parameters of
  // both kinds (summed and continued fraction).
  for (const double b : {30.0, 3000.0}) {
    for (const double x : {1e-9, 0.001, 0.01, 0.3, 0.5, 0.7, 0.999}) {
      SCOPED_TRACE(std::to_string(b) + " " + std::to_string(x));
      const BetaTails tails = IncompleteBeta(20, b, x);
      // The inverse is fed the smaller tail, because a tail near 1 has lost the digits that fix x.
      // Tails under 1e-300 are skipped: with b = 3000 and x = 0.999 the upper one is around
      // 0.001^3000, which a double holds as 0.
      if (tails.lower <= 0.5 && tails.lower > 1e-300) {
        EXPECT_NEAR(InverseIncompleteBeta(20, b, tails.lower, false), x, 1e-13 * x);
      } else if (tails.upper <= 0.5 && tails.upper > 1e-300) {
        EXPECT_NEAR(InverseIncompleteBeta(20, b, tails.upper, true), x, 1e-13 * x);
      }
    }
  }
  // Both tails belong to x = 0, but the inverse answers NaN there, so a caller has to treat that
  // end itself.
  EXPECT_TRUE(std::isnan(InverseIncompleteBeta(2, 2, 0, false)));
  EXPECT_TRUE(std::isnan(InverseIncompleteBeta(2, 2, 1, true)));
}

TEST(ClopperPearsonInterval, EndsAndDomain) {
  // No hits: the lower bound is 0, shown as 1/inf; every draw a hit: the upper bound is 1.
  EXPECT_EQ(IntervalTexts(ClopperPearsonInterval(0, 10, 95)).lower, "1/inf");
  EXPECT_EQ(ClopperPearsonInterval(10, 10, 95).upper, 1);
  EXPECT_EQ(IntervalTexts(ClopperPearsonInterval(10, 10, 95)).upper, "1/1.00");
  // One draw: (alpha/2, 1) for a hit, (0, 1 - alpha/2) for a miss.
  EXPECT_DOUBLE_EQ(ClopperPearsonInterval(1, 1, 90).lower, 0.05);
  EXPECT_DOUBLE_EQ(ClopperPearsonInterval(0, 1, 90).upper, 0.95);
  // The lower rate has the larger number after "1/"; the observed 1/750 lies between the two.
  EXPECT_EQ(IntervalTexts(ClopperPearsonInterval(2, 1500, 95)),
            (RateIntervalTexts{"1/6191.43", "1/207.98"}));
  struct Bad {
    double hits, draws, level;
  };
  // Hits and draws must be whole, with hits from 0 to draws and at least one draw; the level lies
  // strictly between 0 and 100. A draw count as large as 1e300 is refused as well. Both bounds
  // must be NaN, not just one.
  for (const Bad& bad :
       {Bad{-1, 10, 95}, Bad{11, 10, 95}, Bad{1.5, 10, 95}, Bad{0, 0, 95}, Bad{1, 10.5, 95},
        Bad{1, 10, 0}, Bad{1, 10, 100}, Bad{1, 10, kNaN}, Bad{1, 1e300, 95}}) {
    const RateInterval interval = ClopperPearsonInterval(bad.hits, bad.draws, bad.level);
    EXPECT_TRUE(std::isnan(interval.lower) && std::isnan(interval.upper))
        << bad.hits << "/" << bad.draws << " at " << bad.level;
  }
}

TEST(ObservedOddsText, IsDrawsOverHits) {
  EXPECT_EQ(ObservedOddsText(12, 3000), "1/250.00");
  EXPECT_EQ(ObservedOddsText(7, 1000), "1/142.86");
  EXPECT_EQ(ObservedOddsText(0, 3000), "1/inf");
}

}  // namespace

namespace {

TEST(InferenceNumbers, ReadWholeTextsOnly) {
  struct Accepted {
    const char* text;
    double value;
  };
  for (const Accepted& c : {Accepted{"0", 0}, Accepted{"3000", 3000}, Accepted{"3e3", 3000},
                            Accepted{"287.4", 287.4}, Accepted{".5", 0.5}, Accepted{"5.", 5},
                            Accepted{"1E-2", 0.01}}) {
    EXPECT_EQ(InferenceNumber(c.text), c.value) << c.text;
  }
  // Signs, blanks, names of special values, hexadecimal and full-width digits are refused, and so
  // are numbers too large or too small for a double, instead of turning into infinity or 0.
  for (const char* text : {"", " 1", "1 ", "-1", "+1", ".", "1e", "1e+", "inf", "nan", "0x10",
                           "1,5", "1/2", "1e999", "1e-999", "１"}) {
    EXPECT_EQ(InferenceNumber(text), std::nullopt) << text;
  }
  EXPECT_EQ(InferenceCount("12"), 12);
  // 2^53, the largest count accepted: beyond it doubles no longer hold each whole number. The next
  // double, two higher, is refused below.
  EXPECT_EQ(InferenceCount("9007199254740992"), 9007199254740992.0);
  for (const char* text : {"1.5", "1e-3", "9007199254740994", "-3"}) {
    EXPECT_EQ(InferenceCount(text), std::nullopt) << text;
  }
  const std::optional<DrawChance> chance = InferenceChance("1/287.4");
  ASSERT_TRUE(chance);
  EXPECT_EQ(chance->numerator, 1);
  EXPECT_EQ(chance->denominator, 287.4);
  // Chances of exactly 0 and exactly 1 are allowed; a numerator above the denominator or a zero
  // denominator is not.
  EXPECT_TRUE(InferenceChance("0/1"));
  EXPECT_TRUE(InferenceChance("2/2"));
  for (const char* text : {"3/2", "1/0", "0/0", "1", "1/", "/2", "1/2/3", "-1/2", "1 / 2"}) {
    EXPECT_FALSE(InferenceChance(text)) << text;
  }
}

}  // namespace
