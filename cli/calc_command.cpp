/*
 * Turns the arguments of one calculator run into output and an exit status. ReadCommandLine sorts
 * them into a CommandLine, MakeRequest checks how they combine and builds a request variant, and
 * the Run overload for that request computes and writes. Either reading step can instead settle
 * the run with a finished CalcCommandResult, which goes straight to Deliver. The Compute overloads
 * build a result without writing it, so that a plot can join its picture with an answer or a
 * table. Batch runs are handed to RunBatch, which does its own writing, and the inference options
 * are picked out before ReadCommandLine and read their arguments themselves.
 */
#include "cli/calc_command.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "calc/fields.h"
#include "calc/planner.h"
#include "calc/resolve.h"
#include "calc/text_to_number.h"
#include "cli/batch.h"
#include "cli/field_text.h"
#include "cli/inference_options.h"
#include "cli/messages.h"
#include "cli/plan_options.h"
#include "cli/plot_svg.h"
#include "cli/strict_fields.h"
#include "platform/codepage/codepage.h"
#include "res/version.h"

namespace {

// Ends in a blank, so the problem text is appended directly after it.
constexpr std::string_view kPrefix = "varnodel-calc: ";
// Points of a plotted curve.
constexpr int kPlotPoints = 201;

// Shared by UsageError and the help output, so a new option has to be added here as well as to
// ReadCommandLine and HelpBody.
const char* Synopsis() {
  return Tr(
      "Usage: varnodel-calc NUMERATOR DENOMINATOR --draws R\n"
      "       varnodel-calc NUMERATOR DENOMINATOR --percent P\n"
      "       varnodel-calc NUMERATOR DENOMINATOR --table [--draws R] [--percent P]\n"
      "                     [--format=text|tsv]\n"
      "       varnodel-calc NUMERATOR DENOMINATOR --plot FILE.svg|-\n"
      "       (each with [--wins K] [--pity N] [--cost C] [--soft-pity S --soft-step STEP]\n"
      "        [--current COUNT] [--featured F [--guaranteed]])\n"
      "       varnodel-calc --batch [--line-buffered] [--soft-pity S --soft-step STEP]\n"
      "                     [--current COUNT] [--featured F [--guaranteed]]\n"
      "       varnodel-calc --infer --draws N --hits K1[,K2...] --setting NAME:n/d[,n/d...]\n"
      "                     [--setting ...] [--prior W1,W2,...]\n"
      "       varnodel-calc --interval K/N [--level L]\n");
}

// The help after the synopsis, a piece for each paragraph, option and exit status, so that a
// change to one leaves the translations of the others standing. On Windows its examples are
// for cmd and PowerShell, and a closed pipe is an error like any other (there is no SIGPIPE).
std::string HelpBody(HelpPlatform platform) {
  // Chooses between two wordings for exit status 4, the locale paragraph and the examples; the
  // other pieces are the same on both platforms.
  const bool windows = platform == HelpPlatform::kWindows;
  std::string help = "\n";
  // Each paragraph goes through Tr as a literal of its own, which makes it a separate translation
  // unit; the bare "\n" pieces need no translation. The order of the list is the order of the
  // printed help.
  for (const char* part : {
           Tr("The odds of winning at least once in repeated draws that each win with the\n"
              "probability NUMERATOR/DENOMINATOR, worked out as the Varnodel calculator does.\n"
              "Every argument is read as the calculator's field would read it.\n"),
           "\n",
           Tr("  --draws R          print the winning percentage after R draws\n"),
           Tr("  --percent P        print the number of draws at which P percent is reached\n"
              "                     (given both, --draws counts)\n"),
           Tr("  --table            print the draws needed for 10, 25, 50, 63.21, 75, 90, 95,\n"
              "                     99 and 99.9 percent, and the percentage after D/2, D, 2D,\n"
              "                     3D and 5D draws (D the denominator); --percent and --draws\n"
              "                     add a row; headings in Japanese when the locale (LC_ALL,\n"
              "                     LC_MESSAGES, LANG) is ja*\n"),
           Tr("  --format=FORMAT    the table as 'text' (aligned columns, the default) or 'tsv'\n"
              "                     (a header line, then draws, percent and the field computed,\n"
              "                     tab-separated)\n"),
           Tr("  --wins K           the chance of at least K wins (1 to 100000, 1 by default),\n"
              "                     and the draws at which it reaches P percent\n"),
           Tr("  --pity N           the hard pity: draw N since the last top win wins for\n"
              "                     sure (with one win the chance is 100 from N on); adds the\n"
              "                     whole draws and the expected draws to the first win\n"),
           Tr("  --cost C           the price of one draw: adds the cost of the draws, of the\n"
              "                     whole draws and of the first win (to the table: columns)\n"),
           Tr("  --soft-pity S      from draw S since the last top win on, the chance rises by\n"
              "  --soft-step STEP   STEP percentage points a draw (draw S has the base chance\n"
              "                     plus STEP), up to 100 percent; give both\n"),
           Tr("  --current COUNT    COUNT draws are already made since the last top win (below\n"
              "                     --pity); the pities count from there\n"),
           Tr("  --featured F       a top win is the featured one with F percent (50: a 50/50);\n"
              "                     one that is not makes the next top win featured, and --wins\n"
              "                     counts featured wins\n"),
           Tr("  --guaranteed       the next top win is featured (the last 50/50 was lost)\n"),
           Tr("                     With --pity and more than one win, or any of these four,\n"
              "                     the draws are whole (R counts as its whole part, the draws\n"
              "                     for P are the fewest whole draws), the chance must be from 0\n"
              "                     to 1, and lines 'expected-draws' and, with --cost,\n"
              "                     'expected-cost' give the expected draws and cost to the K-th\n"
              "                     win; with --batch they apply to every line\n"),
           Tr("  --plot FILE        draw the curve of the chance up to 99.9 percent, with the\n"
              "                     milestones marked, as an SVG picture into FILE ('-': standard\n"
              "                     output, alone)\n"),
           Tr("  --batch            answer requests read from standard input, one a line: the\n"
              "                     fields NUMERATOR, DENOMINATOR, DRAWS and PERCENT separated by\n"
              "                     tabs (empty fields at the end may be left out; CR LF is\n"
              "                     accepted); print one line for each: 'percent' or 'draws', a\n"
              "                     tab and the result, or an empty line where the calculator\n"
              "                     would change nothing; WINS, PITY and COST may follow as\n"
              "                     fields 5 to 7 (a cost adds columns). The input is UTF-8\n"
              "                     (a byte-order mark is skipped) or UTF-16 with its\n"
              "                     byte-order mark\n"),
           Tr("  --line-buffered    with --batch, write each answer at once (the default when\n"
              "                     standard output is a terminal; otherwise in blocks)\n"),
           Tr("  --strict           refuse a field that is not wholly one number (blanks around\n"
              "                     it allowed, an empty field stays empty): a usage error on\n"
              "                     the command line; with --batch that line's answer is empty\n"
              "                     and its number goes to standard error. Without it a field\n"
              "                     reads as the calculator's does: the number it starts with,\n"
              "                     or 0 ('1,5' is 1, 'abc' is 0)\n"),
       }) {
    help += part;
  }
  // The list of pieces is split in two here so that the inference options come after --strict and
  // before -h and --version.
  help += InferenceHelp();
  for (const char* part : {
           Tr("  -h, --help         print this help\n"),
           Tr("  --version          print the version\n"),
           "\n",
           Tr("Exit status:\n"),
           Tr("  0  an answer was printed (with --batch: every line was read)\n"),
           Tr("  1  nothing to compute: the numerator or the denominator is empty, or so are\n"
              "     both --draws and --percent; with --infer, no setting can give the hits\n"),
           Tr("  2  usage error: an unknown option, a missing value, a text that is not UTF-8,\n"
              "     with --strict a field that is not one number; with --infer or --interval\n"
              "     a count that is not whole, more hits than draws, the chances of a setting\n"
              "     adding up to more than 1, a --prior of another length than the settings,\n"
              "     a --level outside 0 to 100\n"),
           Tr("  3  with --batch: a line was not read (not UTF-8 or UTF-16, more than seven\n"
              "     fields, a wins, pity or cost field that is not what its option takes, a\n"
              "     chance or pity that the plan cannot take, or with --strict a field that\n"
              "     is not one number; it was answered with an empty line), standard input\n"
              "     is not text, or it could not be read\n"),
           windows ? Tr("  4  standard output, or the file of --plot, could not be written (a full\n"
                        "     disk, a closed output, a pipe whose reader has gone)\n")
                   : Tr("  4  standard output, or the file of --plot, could not be written (a full\n"
                        "     disk, a closed output). A pipe whose reader has gone while the program\n"
                        "     is still writing ends it by SIGPIPE instead, as it ends any filter (a\n"
                        "     shell shows 141); output written before the reader ends is not cut:\n"
                        "     varnodel-calc 1 319 --table | head -1 gives 0\n"),
           Tr("  5  the memory ran out\n"),
           "\n",
           windows
               ? Tr("This help and the messages are in Japanese under a Japanese locale (LC_ALL,\n"
                    "LC_MESSAGES, LANG) or, where none of them is set, under a Japanese display\n"
                    "language of Windows, and in English otherwise.\n")
               : Tr("This help and the messages are in Japanese under a Japanese locale (LANGUAGE,\n"
                    "LC_ALL, LC_MESSAGES, LANG; on Windows, also the user's display language) and in\n"
                    "English otherwise.\n"),
           "\n",
           windows
               ? Tr("Examples in cmd:\n"
                    "  varnodel-calc 1 319 --draws 319           prints 63.27\n"
                    "  varnodel-calc 1 319 --table               prints the two milestone tables\n"
                    "  varnodel-calc 1 319 --wins 2 --draws 1000 prints 82.06\n"
                    "  varnodel-calc --batch < requests.txt      answers each line of the file\n"
                    "Examples in PowerShell:\n"
                    "  \"1`t319`t`t50\" | varnodel-calc --batch   prints draws, a tab and 220.77\n"
                    "  Get-Content requests.txt | varnodel-calc --batch\n"
                    "                                            answers each line of the file\n")
               : Tr("Example: varnodel-calc 1 319 --draws 319   prints 63.27\n"
                    "         varnodel-calc 1 319 --table       prints the two milestone tables\n"
                    "         varnodel-calc 1 319 --wins 2 --draws 1000\n"
                    "                                           prints 82.06\n"
                    "         printf '1\\t319\\t\\t50\\n' | varnodel-calc --batch\n"
                    "                                           prints draws, a tab and 220.77\n"),
           Tr("         varnodel-calc --interval 2/1500   prints lower, a tab and 1/6191.43,\n"
              "                                           then upper, a tab and 1/207.98\n"),
       }) {
    help += part;
  }
  return help;
}

// Builds the whole standard error text: the prefixed problem, the synopsis and a pointer to
// --help. `problem` comes without a prefix or line feed, both are added here. Standard output
// stays empty, so a script reading it gets no partial answer.
CalcCommandResult UsageError(std::string_view problem) {
  std::string err(kPrefix);
  err += problem;
  err += '\n';
  err += Synopsis();
  err += Tr("Try 'varnodel-calc --help' for more information.\n");
  return {kExitUsage, {}, err};
}

// `position` counts from 1 as the user sees the arguments, and `role` may be empty when the
// argument has no known meaning. The argument is named by its position and not quoted, since its
// bytes are not valid text. Unlike UsageError this adds no synopsis.
CalcCommandResult NotUtf8(std::size_t position, std::string_view role) {
  std::string err(kPrefix);
  const std::string number = std::to_string(position);
  err += role.empty() ? FillIn(Tr("argument %s is not valid UTF-8"), {number})
                      : FillIn(Tr("argument %s (%s) is not valid UTF-8"), {number, role});
  err += '\n';
  return {kExitUsage, {}, err};
}

// For well-formed requests that have no answer: exit status kExitNoResult and no synopsis, which
// keeps them apart from usage errors.
CalcCommandResult NoResult(std::string_view problem) {
  std::string err(kPrefix);
  err += problem;
  err += '\n';
  return {kExitNoResult, {}, err};
}

// Whether the part of `arg` that a field reads is UTF-8.
bool IsReadUtf8(std::string_view arg) {
  // The conversion gives no value when the part it reads is malformed. Bytes after that part do
  // not matter, because the field would drop them anyway.
  return Utf8ToCp932Prefix(arg, kFieldMaxTextBytes).has_value();
}

// The command line, once read.
struct CommandLine {
  // Numerator, then denominator; ReadCommandLine refuses a third, so there are at most two.
  std::vector<std::string_view> positionals;
  // In this and the other optional members, no value means the option was not given, while an
  // empty view means it was given with an empty value; later checks depend on the difference. The
  // views point into the caller's argument bytes, which must outlive this struct.
  std::optional<std::string_view> draws;
  std::optional<std::string_view> percent;
  std::optional<std::string_view> format;
  std::optional<std::string_view> wins;
  std::optional<std::string_view> pity;
  std::optional<std::string_view> cost;
  std::optional<std::string_view> plot;
  std::optional<std::string_view> softPity;
  std::optional<std::string_view> softStep;
  std::optional<std::string_view> current;
  std::optional<std::string_view> featured;
  bool guaranteed = false;
  bool table = false;
  bool batch = false;
  bool lineBuffered = false;
  bool strict = false;
};

// Either what a step of a run gives, or the run's whole answer when the step settles it (help,
// version, a usage error, nothing to compute).
template <typename T>
using OrSettled = std::variant<T, CalcCommandResult>;

// Reads `args`, or settles the run: help (for `platform`), version or a usage error.
OrSettled<CommandLine> ReadCommandLine(std::span<const std::string_view> args,
                                       HelpPlatform platform) {
  // Filled in one pass from left to right, and the first argument that settles the run ends it: `1
  // 2 3 --help` is a usage error, because the third lone argument is met before --help. A value
  // option given twice keeps its last value. Whether options fit together is left to
  // MisplacedOption and ReadDraw.
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t position = i + 1;
    // Only a leading "--" or exactly "-h" makes an option, so a negative number such as "-5" is a
    // positional and needs no "--" before it. After "--" everything is positional, even text that
    // looks like an option.
    if (optionsEnded || !(arg.starts_with("--") || arg == "-h")) {
      if (line.positionals.size() == 2) {
        return UsageError(Tr("too many arguments: only NUMERATOR and DENOMINATOR stand alone"));
      }
      if (!IsReadUtf8(arg)) {
        return NotUtf8(position,
                       line.positionals.empty() ? Tr("the numerator") : Tr("the denominator"));
      }
      line.positionals.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Without '=' the result is npos, and substr then yields the whole argument as the name.
    // "--draws=50" gives equals 7 and the name "--draws".
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    // Exactly one of three things holds after the name is matched: `target` is set for an option
    // with a value, `flag` is set for a switch, or both are null for help and version.
    std::optional<std::string_view>* target = nullptr;
    bool* flag = nullptr;
    if (name == "--draws") {
      target = &line.draws;
    } else if (name == "--percent") {
      target = &line.percent;
    } else if (name == "--format") {
      target = &line.format;
    } else if (name == "--wins") {
      target = &line.wins;
    } else if (name == "--pity") {
      target = &line.pity;
    } else if (name == "--cost") {
      target = &line.cost;
    } else if (name == "--plot") {
      target = &line.plot;
    } else if (name == "--soft-pity") {
      target = &line.softPity;
    } else if (name == "--soft-step") {
      target = &line.softStep;
    } else if (name == "--current") {
      target = &line.current;
    } else if (name == "--featured") {
      target = &line.featured;
    } else if (!IsValidUtf8(arg)) {
      // This test stands after the options with values on purpose: their values are checked
      // further down, for most of them only as far as a field reads. From here on the whole
      // argument must be UTF-8, since its name may be quoted in a message.
      return NotUtf8(position, {});
    } else if (name == "--table") {
      flag = &line.table;
    } else if (name == "--batch") {
      flag = &line.batch;
    } else if (name == "--line-buffered") {
      flag = &line.lineBuffered;
    } else if (name == "--strict") {
      flag = &line.strict;
    } else if (name == "--guaranteed") {
      flag = &line.guaranteed;
    } else if (name != "-h" && name != "--help" && name != "--version") {
      return UsageError(FillIn(Tr("unknown option '%s'"), {EscapeControls(name)}));
    }

    if (target == nullptr) {
      // Even an empty value is refused: "--table=" has an equals sign, and so it fails like
      // "--table=1".
      if (equals != std::string_view::npos) {
        return UsageError(FillIn(Tr("option '%s' takes no value"), {name}));
      }
      if (flag != nullptr) {
        *flag = true;
        continue;
      }
      // Only help and version get here, as both `target` and `flag` are null. They settle the run
      // at once and leave the remaining arguments unread.
      if (name == "--version")
        return CalcCommandResult{kExitOk, "varnodel-calc " VARNODEL_VERSION_TEXT "\n", {}};
      return CalcCommandResult{kExitOk, Synopsis() + HelpBody(platform), {}};
    }

    std::string_view value;
    // One-based position of the argument that holds the value, used for the message and to look
    // the argument up again. For `1 319 --draws 50` it starts as 3 and becomes 4 once the next
    // argument is taken.
    std::size_t valuePosition = position;
    if (equals != std::string_view::npos) {
      // "--draws=" gives an empty value, not a missing one. Whether empty is acceptable is decided
      // per option later.
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
      // The next argument is taken unless it starts with "--", so "--draws -5" and "--plot -"
      // work, while a value beginning with "--" has to be written after an equals sign. Advancing
      // `i` keeps the loop from reading the value again as a positional.
      value = args[++i];
      valuePosition = i + 1;
    } else {
      return UsageError(FillIn(Tr("option '%s' needs a value"), {name}));
    }
    // The format and the file name are used in full, so all their bytes must be UTF-8; the other
    // values are read as fields, and only the part a field reads is checked.
    const bool whole = target == &line.format || target == &line.plot;
    if (whole ? !IsValidUtf8(value) : !IsReadUtf8(value)) {
      return NotUtf8(valuePosition, FillIn(Tr("the value of %s"), {name}));
    }
    // Only the start of an argument is passed on: a file name must be all there.
    if (target == &line.plot && value.empty()) {
      return UsageError(FillIn(Tr("option '%s' needs a value"), {name}));
    }
    // RunVarnodelCalc has already cut each argument to kArgumentBytesRead, so one of that size may
    // have lost its end, and the picture would go to a file of another name. The whole argument is
    // measured, so in the form "--plot=FILE" the option's own 7 bytes count too.
    if (target == &line.plot && args[valuePosition - 1].size() >= kArgumentBytesRead) {
      return UsageError(Tr("the file name of --plot is too long"));
    }
    *target = value;
  }
  return line;
}

// How the command line names a field in a message.
std::string_view NameOnTheCommandLine(CalcField field) {
  // Without a default case, a compiler that warns about unhandled enumerators can point here when
  // CalcField grows.
  switch (field) {
    case CalcField::kNumerator:
      return Tr("the numerator");
    case CalcField::kDenominator:
      return Tr("the denominator");
    case CalcField::kRepetitions:
      return Tr("the value of --draws");
    case CalcField::kWinPercent:
      return Tr("the value of --percent");
  }
  return {};
}

// The fields and the plan of a request for one set of field texts.
struct DrawRequest {
  // These are field texts as FieldTextFromUtf8 makes them, not the raw arguments; they pass
  // through FieldTextToUtf8 before they appear in a message. An option that was not given is an
  // empty text here.
  std::string numerator;
  std::string denominator;
  std::string repetitions;
  std::string winPercent;
  DrawPlan plan;

  CalcFieldTexts Texts() const { return {numerator, denominator, repetitions, winPercent}; }
};

// One answer: the field ResolveEnter fills (with the plan's extra lines).
struct AnswerRequest {
  DrawRequest draw;
  // Needed because an empty text in `draw` no longer tells whether the option was missing or
  // empty. Compute uses the two flags only to choose its message when there is no result.
  bool drawsGiven = false;
  bool percentGiven = false;
};

// The milestone table, as text or as TSV.
struct TableRequest {
  DrawRequest draw;
  bool tsv = false;
};

// The curve as an SVG picture into `file` ("-": standard output, alone), then perhaps an answer
// or a table on standard output.
struct PlotRequest {
  DrawRequest draw;
  std::string file;
  // Empty when only the picture was asked for. It is also empty whenever `file` is "-", because
  // ReadDraw refuses that together with --table, --draws or --percent.
  std::optional<std::variant<AnswerRequest, TableRequest>> then;
};

// Requests read from standard input.
struct BatchRequest {
  bool lineBuffered = false;
  bool strict = false;
  DrawPlan rules;  // the games' options, for every line
};

// What the command line asks for.
using CalcRequest = std::variant<AnswerRequest, TableRequest, PlotRequest, BatchRequest>;

// The usage error of an option given with a request it does not apply to, if any.
std::optional<CalcCommandResult> MisplacedOption(const CommandLine& line) {
  // The format's value is judged before its place, so `--batch --format=xml` reports the unknown
  // format and not the misplaced option.
  if (line.format && *line.format != "tsv" && *line.format != "text") {
    return UsageError(
        FillIn(Tr("unknown format '%s': use text or tsv"), {EscapeControls(*line.format)}));
  }
  if (line.batch) {
    // With --batch the presence of an option is enough to refuse it, even when its value is empty,
    // since each line of the input brings its own fields.
    if (!line.positionals.empty()) {
      return UsageError(
          Tr("--batch reads its requests from standard input: give no NUMERATOR "
             "or DENOMINATOR"));
    }
    if (line.table || line.draws || line.percent || line.plot) {
      return UsageError(
          Tr("--batch cannot be combined with --table, --draws, --percent or --plot"));
    }
    if (line.wins || line.pity || line.cost) {
      return UsageError(Tr("--batch reads the wins, the guaranteed draw and the cost as fields "
                           "5 to 7 of each line, not as options"));
    }
  }
  if (line.lineBuffered && !line.batch)
    return UsageError(Tr("--line-buffered applies to --batch only"));
  // This covers --batch with a valid --format as well: --table was refused above for a batch, so
  // `--batch --format=tsv` ends here.
  if (line.format && !line.table) return UsageError(Tr("--format applies to --table only"));
  return std::nullopt;
}

// Reads the games' options of `line` into `plan`; a usage error when one is not what it takes.
std::optional<CalcCommandResult> ReadRules(const CommandLine& line, DrawPlan& plan) {
  // An empty value has to be caught before ReadGameRules, because value_or below turns an option
  // that was not given into the same empty text; without this loop "--current=" would look like no
  // option at all.
  for (const auto& [option, given] :
       {std::pair{"--soft-pity", line.softPity}, std::pair{"--soft-step", line.softStep},
        std::pair{"--current", line.current}, std::pair{"--featured", line.featured}}) {
    if (given && given->empty()) {
      return UsageError(FillIn(Tr("option '%s' needs a value"), {option}));
    }
  }
  // ReadGameRules reports through its text: an empty one means the rules were read. That text is a
  // bare problem, and UsageError adds the prefix and the synopsis.
  const std::string problem = ReadGameRules(
      {line.softPity.value_or(std::string_view()), line.softStep.value_or(std::string_view()),
       line.current.value_or(std::string_view()), line.featured.value_or(std::string_view()),
       line.guaranteed},
      plan);
  if (!problem.empty()) return UsageError(problem);
  return std::nullopt;
}

// The fields and the plan of a command line that is not --batch, or a usage error or nothing
// to compute.
OrSettled<DrawRequest> ReadDraw(const CommandLine& line) {
  // Counts arguments, not their contents: an empty argument such as '' passes here and is reported
  // further down as nothing to compute, with a different exit status.
  if (line.positionals.size() < 2) {
    return UsageError(line.positionals.empty() ? Tr("missing NUMERATOR and DENOMINATOR")
                                               : Tr("missing DENOMINATOR"));
  }
  if (!line.table && !line.draws && !line.percent && !line.plot) {
    return UsageError(Tr("give --draws R or --percent P (or --table, or --plot FILE)"));
  }
  // Standard output can carry either the SVG or a text result; mixing them would spoil the picture
  // for whatever reads it.
  if (line.plot && *line.plot == "-" && (line.table || line.draws || line.percent)) {
    return UsageError(Tr("--plot - writes the picture to standard output: it cannot go with "
                         "--table, --draws or --percent (give a file name)"));
  }
  // As in ReadRules, an empty value must be refused while it can still be told from an option not
  // given.
  for (const auto& [option, given] : {std::pair{"--wins", line.wins}, std::pair{"--pity", line.pity},
                                      std::pair{"--cost", line.cost}}) {
    if (given && given->empty()) {
      return UsageError(FillIn(Tr("option '%s' needs a value"), {option}));
    }
  }
  // The second list holds the names that ReadPlan uses for the three values, here the options the
  // user typed.
  const PlanReading reading = ReadPlan({line.wins.value_or(std::string_view()),
                                        line.pity.value_or(std::string_view()),
                                        line.cost.value_or(std::string_view())},
                                       {"--wins", "--pity", "--cost"});
  if (!reading.problem.empty()) return UsageError(reading.problem);
  DrawPlan plan = reading.plan;
  // Works on the plan that ReadPlan has filled, so the wins, pity and cost and the games' rules
  // end up in the same DrawPlan.
  if (std::optional<CalcCommandResult> refused = ReadRules(line, plan)) return *refused;

  DrawRequest draw{FieldTextFromUtf8(line.positionals[0]),
                   FieldTextFromUtf8(line.positionals[1]),
                   FieldTextFromUtf8(line.draws.value_or(std::string_view())),
                   FieldTextFromUtf8(line.percent.value_or(std::string_view())), plan};
  // The strict check comes before the tests for empty texts, so with --strict an empty numerator
  // beside the denominator '1,5' is a usage error about the denominator. An empty field passes the
  // strict check and is left to the tests below.
  if (line.strict) {
    const CalcFieldTexts texts = draw.Texts();
    if (const std::optional<CalcField> field = FirstFieldNotANumber(texts)) {
      return UsageError(FillIn(Tr("--strict: %s is not one number: '%s'"),
                               {NameOnTheCommandLine(*field),
                                EscapeControls(FieldTextToUtf8(TextOf(texts, *field)))}));
    }
  }
  // An empty numerator or denominator is not a usage error: it ends with kExitNoResult, as the
  // calculator would have nothing to compute.
  if (draw.numerator.empty()) return NoResult(Tr("the numerator is empty"));
  if (draw.denominator.empty()) return NoResult(Tr("the denominator is empty"));
  // Comes last because it needs both numbers: it judges the plan against the chance that the two
  // texts give. The texts are passed beside the numbers in UTF-8, ready for a message.
  const std::string refusal =
      RefusalForChance(draw.plan, TextToNumber(draw.numerator), TextToNumber(draw.denominator),
                       FieldTextToUtf8(draw.numerator), FieldTextToUtf8(draw.denominator));
  if (!refusal.empty()) return UsageError(refusal);
  return draw;
}

// What the command line asks for, or a usage error or nothing to compute.
OrSettled<CalcRequest> MakeRequest(const CommandLine& line) {
  // Must run before the branch for --batch, which relies on the check that no positionals or field
  // options came with it.
  if (std::optional<CalcCommandResult> problem = MisplacedOption(line)) return *problem;
  if (line.batch) {
    // Starts from a default plan, since wins, pity and cost belong to each input line and only the
    // games' rules are shared.
    DrawPlan rules;
    if (std::optional<CalcCommandResult> refused = ReadRules(line, rules)) return *refused;
    return BatchRequest{line.lineBuffered, line.strict, rules};
  }

  OrSettled<DrawRequest> read = ReadDraw(line);
  if (auto* settled = std::get_if<CalcCommandResult>(&read)) return std::move(*settled);
  DrawRequest& draw = std::get<DrawRequest>(read);

  std::optional<std::variant<AnswerRequest, TableRequest>> shown;
  if (line.table) {
    // The request is copied, not moved, because the plot below may still need it. --table is
    // tested first, so --draws and --percent given with it do not make an answer of their own but
    // only add rows to the table.
    shown = TableRequest{draw, line.format && *line.format == "tsv"};
  } else if (line.draws || line.percent) {
    shown = AnswerRequest{draw, line.draws.has_value(), line.percent.has_value()};
  }
  // Only here may `draw` be moved from, as `shown` already has its own copy.
  if (line.plot) return PlotRequest{std::move(draw), std::string(*line.plot), std::move(shown)};
  // `shown` has a value here: ReadDraw refuses a command line without any of --table, --draws,
  // --percent and --plot, and the plot has just returned. Relaxing that check would leave this
  // dereferencing an empty optional.
  return std::visit([](auto& request) -> CalcRequest { return std::move(request); }, *shown);
}

// Takes the language without using it, so that both Compute overloads can be called in the same
// way from the visitor in the plot's Run.
CalcCommandResult Compute(const AnswerRequest& request, HeadingLanguage /*language*/) {
  const DrawRequest& draw = request.draw;
  const CalcFieldTexts texts = draw.Texts();
  // Asked first even when a plan is given, so that empty fields get the same messages with and
  // without one.
  const std::optional<FieldUpdate> update = ResolveEnter(texts);
  if (!update) {
    // With the probability given, only the calculator's own message as the draws, and no
    // percentage beside it, leaves nothing to compute besides empty texts.
    if (!draw.repetitions.empty()) {
      return NoResult(FillIn(Tr("nothing to compute: --draws holds the message %s, which is no "
                                "number of draws; give --percent P"),
                             {FieldTextToUtf8(draw.repetitions)}));
    }
    // Both flags are needed for this wording; with one option given, the message names just that
    // one.
    if (request.drawsGiven && request.percentGiven) {
      return NoResult(Tr("nothing to compute: --draws and --percent are both empty"));
    }
    return NoResult(request.drawsGiven
                        ? Tr("nothing to compute: the number of draws (--draws) is empty")
                        : Tr("nothing to compute: the percentage (--percent) is empty"));
  }
  // A plan beyond the plain calculator replaces the text of `update`: ResolvePlan gives the first
  // line, and ExtraAnswerLines adds what the plan calls for. Otherwise the calculator's own text
  // is the whole output, as in `1 319 --draws 319`, which prints 63.27.
  if (AsksMoreThanTheCalculator(draw.plan)) {
    const std::optional<PlanUpdate> planned = ResolvePlan(texts, draw.plan);
    return CalcCommandResult{kExitOk,
                             FieldTextToUtf8(planned->text) + "\n" +
                                 ExtraAnswerLines(*planned, draw.plan,
                                                  TextToNumber(draw.numerator),
                                                  TextToNumber(draw.denominator)),
                             {}};
  }
  return CalcCommandResult{kExitOk, FieldTextToUtf8(update->text) + "\n", {}};
}

// Has no failure result of its own: ReadDraw has already refused empty numerators and
// denominators, and empty draws or percent texts are fine because they only add rows.
CalcCommandResult Compute(const TableRequest& request, HeadingLanguage language) {
  const DrawRequest& draw = request.draw;
  const MilestoneTable table = BuildMilestoneTable(draw.numerator, draw.denominator,
                                                   draw.repetitions, draw.winPercent, draw.plan);
  return CalcCommandResult{
      kExitOk,
      request.tsv ? TableAsTsv(table, language, draw.plan)
                  : TableAsText(table, draw.numerator, draw.denominator, language, draw.plan),
      {}};
}

// A picture to write into a file before the output.
struct PlotFile {
  std::string path;
  std::string svg;
};

// Writes a run's answer: the picture of `plotFile` into its file first (should that fail,
// nothing else), then standard output and standard error. Returns the exit status.
int Deliver(Console& console, const CalcCommandResult& result,
            const std::optional<PlotFile>& plotFile = std::nullopt) {
  // The file goes first so that a failure leaves standard output untouched: no answer is printed
  // for a run that ends with kExitWriteFailed here.
  if (plotFile && !console.WriteFile(plotFile->path, plotFile->svg)) {
    console.WriteErr(std::string(kPrefix) +
                     FillIn(Tr("cannot write %s: %s"),
                            {EscapeControls(plotFile->path), console.LastErrorText()}) +
                     "\n");
    return kExitWriteFailed;
  }
  // An empty output is not written at all, so a run that has only a message keeps its own exit
  // status even when standard output is closed. If the write fails, the result's message and
  // status are dropped for the write error, but a picture already written stays.
  if (!result.out.empty() && !console.WriteOut(result.out)) {
    // LastErrorText is evaluated while the message is built, before WriteErr runs, so it describes
    // the failed output and not the write of the message.
    console.WriteErr(std::string(kPrefix) +
                     FillIn(Tr("cannot write the output: %s"), {console.LastErrorText()}) + "\n");
    return kExitWriteFailed;
  }
  // The outcome of this write is ignored: there is nowhere left to report it, and the exit status
  // still tells the result.
  if (!result.err.empty()) console.WriteErr(result.err);
  return result.exitStatus;
}

int Run(const AnswerRequest& request, HeadingLanguage language, Console& console) {
  return Deliver(console, Compute(request, language));
}

int Run(const TableRequest& request, HeadingLanguage language, Console& console) {
  return Deliver(console, Compute(request, language));
}

int Run(const PlotRequest& request, HeadingLanguage language, Console& console) {
  const DrawRequest& draw = request.draw;
  const PlanCurve curve = BuildPlanCurve(TextToNumber(draw.numerator),
                                         TextToNumber(draw.denominator), draw.plan, kPlotPoints);
  // Without points there is no picture, and this also ends the run before an answer or table in
  // `then` is computed: only the message appears.
  if (curve.points.empty()) {
    return Deliver(console, NoResult(Tr("nothing to plot: the chance per draw reaches no 99.9 "
                                        "percent point")));
  }
  std::string svg = CurveAsSvg(curve, draw.numerator, draw.denominator, draw.plan, language);
  if (request.file == "-") return Deliver(console, {kExitOk, std::move(svg), {}});
  // Computed before anything is written, but its status does not hold back the picture. With
  // `--plot f.svg --draws ''` the file is still written, then the message about the empty draws
  // appears and the run ends with kExitNoResult.
  const CalcCommandResult shown =
      request.then ? std::visit([&](const auto& then) { return Compute(then, language); },
                                *request.then)
                   : CalcCommandResult{kExitOk, {}, {}};
  return Deliver(console, shown, PlotFile{request.file, std::move(svg)});
}

// Does not go through Deliver: RunBatch writes its answers as it reads and returns the exit status
// itself, so the output never has to be held whole.
int Run(const BatchRequest& request, HeadingLanguage /*language*/, Console& console) {
  return RunBatch(console, request.lineBuffered, request.strict, request.rules);
}

// --infer or --interval (cli/inference_options.h), which read their command line themselves.
struct InferenceRequest {
  // A view of the shortened arguments that RunVarnodelCalc holds, so it must not outlive that
  // call. This type is not an alternative of CalcRequest, because it never passes through
  // MakeRequest.
  std::span<const std::string_view> args;
};

int Run(const InferenceRequest& request, HeadingLanguage /*language*/, Console& console) {
  // `answer.text` is the finished output for kOk and a bare problem for kUsage and kNoResult,
  // which gain the prefix here. Help and version texts are built here, so they match those of the
  // ordinary command line.
  const InferenceAnswer answer = AnswerInference(request.args);
  switch (answer.kind) {
    case InferenceAnswer::Kind::kOk:
      return Deliver(console, {kExitOk, answer.text, {}});
    case InferenceAnswer::Kind::kUsage:
      return Deliver(console, UsageError(answer.text));
    case InferenceAnswer::Kind::kNoResult:
      return Deliver(console, NoResult(answer.text));
    case InferenceAnswer::Kind::kHelp:
      return Deliver(console, {kExitOk, Synopsis() + HelpBody(console.Platform()), {}});
    case InferenceAnswer::Kind::kVersion:
      return Deliver(console, {kExitOk, "varnodel-calc " VARNODEL_VERSION_TEXT "\n", {}});
  }
  // Reached only if `kind` holds none of the enumerators above.
  return kExitUsage;
}

}  // namespace

int RunVarnodelCalc(std::span<const std::string_view> args, HeadingLanguage language,
                    Console& console) {
  // Copies the views, not the bytes, so each can be shortened without touching the caller's
  // arguments.
  std::vector<std::string_view> cut(args.begin(), args.end());
  // Decided on the uncut arguments and before the ordinary parser, which has no entry for the
  // inference options and would report them as unknown.
  if (AsksForInference(args)) {
    // Their lists and names are read whole: an argument one byte longer than they take is
    // enough to refuse it.
    for (std::string_view& arg : cut) arg = arg.substr(0, kInferenceArgumentBytes + 1);
    return Run(InferenceRequest{cut}, language, console);
  }
  // Bounds the work on very long arguments. ReadCommandLine relies on this cut when it refuses a
  // --plot name that reaches the limit, so the two must use the same constant.
  for (std::string_view& arg : cut) arg = arg.substr(0, kArgumentBytesRead);
  OrSettled<CommandLine> line = ReadCommandLine(cut, console.Platform());
  if (const auto* settled = std::get_if<CalcCommandResult>(&line)) {
    return Deliver(console, *settled);
  }
  const OrSettled<CalcRequest> request = MakeRequest(std::get<CommandLine>(line));
  if (const auto* settled = std::get_if<CalcCommandResult>(&request)) {
    return Deliver(console, *settled);
  }
  // Overload resolution picks the Run for the request held, so a new alternative in CalcRequest
  // does not compile until it has a matching Run.
  return std::visit([&](const auto& asked) { return Run(asked, language, console); },
                    std::get<CalcRequest>(request));
}
