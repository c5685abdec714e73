/*
 * Checks the typed texts and turns them into the texts and bar shares of a report. Blank kinds and
 * settings are skipped, so the calculation works on compact lists, while kinds and rows map their
 * entries back to the table's positions. The checks run in a fixed order and the first problem
 * ends the work. The observed odds and intervals need no settings and are filled in first, so they
 * remain in the report when a later check fails.
 */
#include "ui/infer_report.h"

#include <optional>
#include <vector>

#include "calc/inference.h"
#include "calc/text_to_number.h"

namespace {

// "種類" and "設定" in CP932, for a kind or a setting without a name.
constexpr std::string_view kKind = "\x8e\xed\x97\xde";
constexpr std::string_view kSetting = "\x90\xdd\x92\xe8";

// The level of the intervals shown, in percent.
constexpr double kIntervalLevel = 95;

// A blank name becomes the word and a number counted from 1: index 2 with kSetting gives "設定3".
std::string NameOr(std::string_view name, std::string_view what, std::size_t index) {
  const std::string_view trimmed = TrimBlanks(name);
  if (!trimmed.empty()) return std::string(trimmed);
  return std::string(what) + std::to_string(index + 1);
}

}  // namespace

InferReport MakeInferReport(const InferInput& input) {
  InferReport report;
  std::array<bool, kInferKinds> kindInUse{};
  for (std::size_t k = 0; k < kInferKinds; ++k) {
    // One text anywhere in its column puts a kind in use; from then on its hits and its chance in
    // each used setting must parse.
    kindInUse[k] = !TrimBlanks(input.kindNames[k]).empty() || !TrimBlanks(input.hits[k]).empty();
    for (std::size_t s = 0; s < kInferSettings; ++s) {
      kindInUse[k] = kindInUse[k] || !TrimBlanks(input.odds[s][k]).empty();
    }
  }
  const auto fail = [&report](InferProblem problem, std::string subject) {
    report.problem = problem;
    report.problemSubject = std::move(subject);
    return report;
  };

  const std::optional<double> draws = InferenceCount(TrimBlanks(input.draws));
  if (!draws) return fail(InferProblem::kBadDraws, {});
  std::vector<double> hits;
  // Runs parallel to hits: with the first and third kinds in use it holds 0 and 2, so hits[1]
  // belongs to column 2 of the report.
  std::vector<std::size_t> kinds;
  double hitSum = 0;
  for (std::size_t k = 0; k < kInferKinds; ++k) {
    if (!kindInUse[k]) continue;
    const std::optional<double> count = InferenceCount(TrimBlanks(input.hits[k]));
    if (!count) return fail(InferProblem::kBadHits, NameOr(input.kindNames[k], kKind, k));
    hits.push_back(*count);
    kinds.push_back(k);
    hitSum += *count;
  }
  // A draw counts as a hit of at most one kind, so the hits together cannot outnumber the draws.
  if (hitSum > *draws) return fail(InferProblem::kHitsPastDraws, {});
  // The odds and intervals divide by the draws, so below one draw they stay blank.
  if (*draws >= 1) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const RateIntervalTexts bounds =
          IntervalTexts(ClopperPearsonInterval(hits[i], *draws, kIntervalLevel));
      report.rates[kinds[i]] = ObservedOddsText(hits[i], *draws);
      report.lowers[kinds[i]] = bounds.lower;
      report.uppers[kinds[i]] = bounds.upper;
    }
  }

  std::vector<std::vector<DrawChance>> settings;
  std::vector<std::size_t> rows;
  for (std::size_t s = 0; s < kInferSettings; ++s) {
    bool inUse = !TrimBlanks(input.settingNames[s]).empty();
    for (std::size_t k : kinds) inUse = inUse || !TrimBlanks(input.odds[s][k]).empty();
    if (!inUse) continue;
    const std::string name = NameOr(input.settingNames[s], kSetting, s);
    std::vector<DrawChance> chances;
    double sum = 0;
    for (std::size_t k : kinds) {
      const std::optional<DrawChance> chance = InferenceChance(TrimBlanks(input.odds[s][k]));
      if (!chance) {
        return fail(InferProblem::kBadChance, name + " " + NameOr(input.kindNames[k], kKind, k));
      }
      chances.push_back(*chance);
      sum += chance->numerator / chance->denominator;
    }
    // The kinds exclude each other within a draw: 1/2 and 1/4 sum to 0.75 and pass, 1/2 and 2/3 do
    // not.
    if (sum > 1) return fail(InferProblem::kChancesPastOne, name);
    settings.push_back(std::move(chances));
    rows.push_back(s);
  }
  if (settings.empty() || kinds.empty()) return fail(InferProblem::kNoSettings, {});

  const SettingPosterior posterior = PosteriorOverSettings(*draws, hits, settings, {});
  if (!posterior.mostLikely) return fail(InferProblem::kImpossible, {});
  const SettingPosteriorTexts texts = PosteriorTexts(posterior);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    report.posteriors[rows[i]] = texts.percents[i];
    report.shares[rows[i]] = posterior.probabilities[i];
  }
  // mostLikely indexes the compact list; rows turns it back into the table row whose name is
  // shown.
  const std::size_t best = rows[*posterior.mostLikely];
  report.mostLikely = NameOr(input.settingNames[best], kSetting, best);
  return report;
}
