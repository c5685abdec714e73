#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// What the 設定判別 dialog shows for its fields: pure, no windowing.

// The most settings and kinds of hit the dialog holds.
inline constexpr std::size_t kInferSettings = 6;
inline constexpr std::size_t kInferKinds = 3;

// The texts of the dialog's fields, CP932 bytes as read from them (at most 98 bytes each).
struct InferInput {
  std::array<std::string_view, kInferKinds> kindNames;
  std::array<std::string_view, kInferSettings> settingNames;
  // odds[s][k]: setting s's chance of kind k as a fraction "n/d".
  std::array<std::array<std::string_view, kInferKinds>, kInferSettings> odds;
  std::string_view draws;
  std::array<std::string_view, kInferKinds> hits;
};

// The first problem with the input, in the order the dialog checks it: the draws, the hits of
// each kind, their sum, then the settings and their odds, and last the hits no setting can
// give. The order is that of the dialog's string resources (IDS_INFER_NO_SETTINGS on).
enum class InferProblem {
  kNone = -1,
  kNoSettings = 0,   // no row holds a name or odds
  kBadChance,        // an odds cell of a row and kind in use that is not n/d, 0 <= n <= d
  kChancesPastOne,   // a setting whose chances add up to more than 1
  kBadDraws,         // the draws are not a whole number of 0 or more
  kBadHits,          // the hits of a kind in use are not a whole number of 0 or more
  kHitsPastDraws,    // the hits add up to more than the draws
  kImpossible,       // no setting can give these hits
};

// Every text the dialog shows (CP932). A text that does not apply is empty.
struct InferReport {
  // Each row's posterior in percent with two decimals (FormatResult), and the share of its bar
  // (0 to 1); empty and 0 for a row out of use or without a posterior.
  std::array<std::string, kInferSettings> posteriors;
  std::array<double, kInferSettings> shares{};
  // The most likely setting's name (its row number when the name is empty).
  std::string mostLikely;
  // Each kind's observed odds 1/X and the bounds of its exact 95 % interval as odds, for a
  // kind in use with whole hits of whole draws (1 or more).
  std::array<std::string, kInferKinds> rates;
  std::array<std::string, kInferKinds> lowers;
  std::array<std::string, kInferKinds> uppers;
  InferProblem problem = InferProblem::kNone;
  // What the problem is about: a setting's name, a kind's name, or both with a blank between.
  std::string problemSubject;
};

// The dialog's texts for `input`. A kind is in use when its name, its hits or an odds cell of
// it is filled, a row when its name or an odds cell of a kind in use is filled; blanks and tabs
// around a text are ignored. The posterior is PosteriorOverSettings' (calc/inference.h) over
// the rows and kinds in use, uniform prior; the texts are varnodel-calc's for the same request.
InferReport MakeInferReport(const InferInput& input);
