#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calc/fields.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/milestone_table.h"

// What one run of varnodel-calc gives: the exit status and the texts for stdout and stderr
// (UTF-8, each line ending in a newline).
struct CalcCommandResult {
  int exitStatus = 0;
  std::string out;
  std::string err;
};

// The most bytes of one argument that can matter: the UTF-8 of the characters that decide a
// field's kept text (kFieldMaxTextBytes + 1 characters of up to 4 bytes), after room for an
// option's name and "=".
inline constexpr std::size_t kArgumentBytesRead = 4 * (kFieldMaxTextBytes + 1) + 64;

// Runs varnodel-calc on `args` (the command line without the program name, UTF-8 expected):
//   NUMERATOR DENOMINATOR (--draws R | --percent P)   also --draws=R, --percent=P
//   NUMERATOR DENOMINATOR --table [--draws R] [--percent P] [--format=text|tsv]
//   --batch [--line-buffered]
//   and --strict with any of them
// Options may stand before, between or after the two positionals; only "-h" and arguments
// starting with "--" are options ("-1" is a text), "--" ends the options, and the value of a
// later option of the same name replaces an earlier one. The value after a separate --draws,
// --percent or --format must not start with "--" (the "=" form takes any text). -h, --help
// and --version answer at once when met. Options echoed in a message show their control
// characters escaped.
// Every text is a field text: UTF-8 converted to CP932 (no CP932 form gives "?") and cut to
// kFieldMaxTextBytes without splitting a double-byte character. Only what the field keeps is
// converted, and only that part must be UTF-8: no more than kArgumentBytesRead bytes of an
// argument are looked at (an unknown option longer than that is named by its start), so a
// caller may pass just those and the cost of an argument is bounded whatever its length. One
// request: the four texts go through ResolveEnter, draws as the repetitions field and percent as
// the percentage field (an option not given is an empty field), and the update's text is printed in
// UTF-8 with a newline. A --draws of exactly the message for an unreachable target (確率99%まで)
// is no number of draws, as in the window: with --percent the percentage is answered, without it
// there is nothing to compute. With --strict, a filled field that is not wholly one number
// (FirstFieldNotANumber) is a usage error naming the field and its text, before anything is
// computed. --table prints BuildMilestoneTable's table as TableAsText or
// TableAsTsv in `language`; --batch answers standard input through RunBatch. Everything goes
// through `console`; a failed write of standard output is reported on standard error and gives
// kExitWriteFailed. Returns the exit status. Never throws on bad input.
int RunVarnodelCalc(std::span<const std::string_view> args, HeadingLanguage language,
                    Console& console);
