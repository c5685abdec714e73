#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// varnodel-calc's two requests from what was seen back to the odds:
//   --infer --draws N --hits K1[,K2...] --setting NAME:n/d[,n/d...] [--setting ...]
//           [--prior W1,W2,...]
//     one line per setting in the order given, NAME, a tab and its posterior in percent with
//     two decimals (PosteriorOverSettings, calc/inference.h), then "most-likely", a tab and
//     the name of the most likely setting;
//   --interval K/N [--level L]
//     "lower", a tab and 1/X, then "upper", a tab and 1/Y: the exact interval of the chance
//     per draw at L percent (95 by default) as odds, X = 1 / lower bound ("inf" for K = 0).
// Values as the other options take them: "--name=value", or the next argument when it does
// not start with "--"; a later --draws, --hits, --prior, --interval or --level replaces an
// earlier one, every --setting adds a setting. Counts are whole numbers of 0 to 2^53 written
// in decimal (an exponent allowed: 3e3); chances, weights and the level are unsigned decimal
// numbers. Names are the text before a setting's last ":", UTF-8 without control characters.

// The most bytes of one argument of these requests.
inline constexpr std::size_t kInferenceArgumentBytes = 4096;

// Whether `args` ask for one of these requests: an option named --infer or --interval (alone
// or with "=") before any "--".
bool AsksForInference(std::span<const std::string_view> args);

// What a request gives. kUsage and kNoResult carry the problem as one line without the
// program's prefix or a newline, for the caller to frame as its other messages; kHelp and
// kVersion ask for the program's help and version.
struct InferenceAnswer {
  enum class Kind { kOk, kUsage, kNoResult, kHelp, kVersion };
  Kind kind = Kind::kOk;
  std::string text;  // UTF-8: the lines for standard output (kOk) or the problem
};

// Reads and answers `args` (the command line without the program name, UTF-8 expected, each
// argument whole up to kInferenceArgumentBytes + 1 bytes, longer ones refused). -h, --help and
// --version are answered by kind when met, as everywhere. Never throws on bad input.
InferenceAnswer AnswerInference(std::span<const std::string_view> args);

// The lines of --help for these options, in the language of the run.
std::string InferenceHelp();
