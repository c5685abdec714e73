#pragma once

#include <span>
#include <string>

// What one run of varnodel-calc gives: the exit status and the texts for stdout and stderr
// (UTF-8, each line ending in a newline).
struct CalcCommandResult {
  int exitStatus = 0;
  std::string out;
  std::string err;
};

// Exit statuses of varnodel-calc.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNoResult = 1;  // numerator or denominator empty, or nothing to compute
inline constexpr int kExitUsage = 2;     // bad command line or an argument that is not UTF-8

// Runs varnodel-calc on `args` (the command line without the program name):
//   NUMERATOR DENOMINATOR (--draws R | --percent P)   also --draws=R, --percent=P
// Options may stand before, between or after the two positionals; only arguments starting
// with "--" are options ("-1" is a text), "--" ends the options, and the value of a later
// option of the same name replaces an earlier one. The value after a separate --draws or
// --percent must not start with "--" (the "=" form takes any text). --help and --version
// answer at once when met.
// Every text is a field text: UTF-8 converted to CP932 (no CP932 form gives "?") and cut to
// kFieldMaxTextBytes without splitting a double-byte character. The four texts go through
// ResolveEnter, draws as the repetitions field and percent as the percentage field (an option
// not given is an empty field), and the update's text is printed in UTF-8 with a newline.
// A --draws of exactly the message for an unreachable target (確率99%まで) is no number of
// draws, as in the window: with --percent the percentage is answered, without it there is
// nothing to compute.
// Never throws on bad input, never touches the process's streams.
CalcCommandResult RunCalcCommand(std::span<const std::string> args);
