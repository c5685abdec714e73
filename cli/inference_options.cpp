/*
 * Answers two statistical requests from a command line: which of several given settings most
 * likely produced a set of hits, and the interval of a chance after K hits in N draws.
 * AsksForInference decides whether the arguments belong here, and AnswerInference then runs
 * ReadLine, which sorts the options into an InferenceLine or settles the answer itself with a
 * usage error, help or version. Infer or Interval next checks the stored texts, converts them to
 * numbers and passes these to the calculations of calc/inference.h. Problems travel back as
 * InferenceAnswer values, so the first one found ends the request before any output text is built.
 */
#include "cli/inference_options.h"

#include <cmath>
#include <optional>
#include <vector>

#include "calc/inference.h"
#include "cli/field_text.h"
#include "cli/messages.h"
#include "platform/codepage/codepage.h"

namespace {

// In percent, not as a fraction. The text for --level in InferenceHelp spells out the same 95, so
// the two have to change together.
constexpr double kDefaultLevel = 95;

// The options of the calculator's own requests, which these do not take.
constexpr std::string_view kCalculatorOptions[] = {"--percent", "--table", "--format", "--wins",
                                                   "--pity",    "--cost",  "--plot",   "--strict"};

// Wraps a finished message as a usage error, so that each check can return in one statement.
InferenceAnswer Usage(std::string problem) {
  return {InferenceAnswer::Kind::kUsage, std::move(problem)};
}

// The command line of these requests, once read.
struct InferenceLine {
  // The views below point into the caller's arguments, which must outlive this struct. An optional
  // tells an option that was not given from one given with empty text: "--prior=" is present and
  // is later split into one empty weight.
  bool infer = false;
  std::optional<std::string_view> interval;
  std::optional<std::string_view> draws;
  std::optional<std::string_view> hits;
  // In the order given, which is also the order of the --prior weights and of the output lines.
  std::vector<std::string_view> settings;
  std::optional<std::string_view> prior;
  std::optional<std::string_view> level;
};

// Whether UTF-8 `text` holds a C0 or C1 control character or DEL (which would break the lines
// of the output).
bool HasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) return true;
    // In UTF-8 the C1 characters are 0xC2 followed by 0x80 to 0x9F. The lower bound needs no test
    // because ReadLine has already refused text that is not UTF-8. U+0085 (C2 85) is caught, while
    // U+00A0 (C2 A0) passes.
    if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      return true;  // U+0080 to U+009F
    }
  }
  return false;
}

// Splits at each comma and keeps empty items, so "3,,1" gives "3", "" and "1", and an empty text
// gives one empty item. A stray comma therefore reaches the number check or the count of items
// instead of vanishing. The items are views into `text`.
std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> items;
  for (;;) {
    const std::size_t comma = text.find(',');
    items.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    text.remove_prefix(comma + 1);
  }
}

// Reads `args` into `line`; the answer when the command line settles it.
std::optional<InferenceAnswer> ReadLine(std::span<const std::string_view> args,
                                        InferenceLine& line) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Messages about length and encoding name the argument by its place, counted from 1, instead
    // of echoing it.
    const std::string position = std::to_string(i + 1);
    // The length has to be tested before the encoding: a caller may pass just the first
    // kInferenceArgumentBytes + 1 bytes of a long argument, and that cut can split a character,
    // which would be reported as bad UTF-8 instead of as too long.
    if (arg.size() > kInferenceArgumentBytes) {
      return Usage(FillIn(Tr("argument %s is too long"), {position}));
    }
    if (!IsValidUtf8(arg)) return Usage(FillIn(Tr("argument %s is not valid UTF-8"), {position}));
    // These requests have no positionals, so "-1" is refused here, and so is anything that follows
    // "--", even a second "--".
    if (optionsEnded || !(arg.starts_with("--") || arg == "-h")) {
      return Usage(Tr("--infer and --interval take no NUMERATOR or DENOMINATOR"));
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // The first "=" ends the name, so a value may hold more of them: "--setting=A=B:1/2" gives the
    // value "A=B:1/2". Without "=", find returns npos and substr keeps the whole argument as the
    // name.
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    if (name == "-h" || name == "--help" || name == "--version" || name == "--infer") {
      if (equals != std::string_view::npos) {
        return Usage(FillIn(Tr("option '%s' takes no value"), {name}));
      }
      if (name == "--infer") {
        line.infer = true;
        continue;
      }
      // Returned at once, so an error further along the line does not hide the help, while one
      // before it is reported first.
      return InferenceAnswer{
          name == "--version" ? InferenceAnswer::Kind::kVersion : InferenceAnswer::Kind::kHelp, {}};
    }
    // Stays null for --setting alone, whose values are collected instead of replaced. Any other
    // name that gets past this chain has set it.
    std::optional<std::string_view>* target = nullptr;
    bool setting = false;
    if (name == "--interval") {
      target = &line.interval;
    } else if (name == "--draws") {
      target = &line.draws;
    } else if (name == "--hits") {
      target = &line.hits;
    } else if (name == "--prior") {
      target = &line.prior;
    } else if (name == "--level") {
      target = &line.level;
    } else if (name == "--setting") {
      setting = true;
    } else if (name == "--batch" || name == "--line-buffered") {
      return Usage(
          Tr("--batch answers the calculator's requests only: it cannot go with "
             "--infer or --interval"));
    } else {
      // A known option of the calculator gets a message that it does not fit here, instead of
      // being called unknown.
      for (std::string_view option : kCalculatorOptions) {
        if (name == option) {
          return Usage(FillIn(Tr("option '%s' cannot go with --infer or --interval"), {name}));
        }
      }
      // The name is arbitrary user text here and is escaped. The messages for known options can
      // show the name as it is.
      return Usage(FillIn(Tr("unknown option '%s'"), {EscapeControls(name)}));
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      // The "=" form accepts any text, including an empty one or one that starts with "--".
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      // Moving `i` on keeps the value from being read as an argument of its own. The loop's checks
      // are thereby skipped, so length and encoding are tested again here, and i + 1 is now the
      // value's own position.
      value = args[++i];
      if (value.size() > kInferenceArgumentBytes) {
        return Usage(FillIn(Tr("argument %s is too long"), {std::to_string(i + 1)}));
      }
      if (!IsValidUtf8(value)) {
        return Usage(FillIn(Tr("argument %s is not valid UTF-8"), {std::to_string(i + 1)}));
      }
    } else {
      return Usage(FillIn(Tr("option '%s' needs a value"), {name}));
    }
    if (setting) {
      line.settings.push_back(value);
    } else {
      *target = value;
    }
  }
  return std::nullopt;
}

// Checks in the order draws, hits, settings, prior, since each step relies on the one before: the
// hits are compared with the draws, the chances of a setting are counted against the hits, and the
// weights against the settings.
InferenceAnswer Infer(const InferenceLine& line) {
  if (line.level) return Usage(Tr("--level applies to --interval only"));
  if (!line.draws || !line.hits || line.settings.empty()) {
    return Usage(
        Tr("--infer needs --draws N, --hits K1[,K2...] and a --setting "
           "NAME:n/d[,n/d...] for each setting"));
  }
  const std::optional<double> draws = InferenceCount(*line.draws);
  if (!draws) {
    return Usage(
        FillIn(Tr("--draws: '%s' is not a whole number of draws"), {EscapeControls(*line.draws)}));
  }
  std::vector<double> hits;
  double hitSum = 0;
  for (std::string_view item : SplitList(*line.hits)) {
    const std::optional<double> count = InferenceCount(item);
    if (!count) {
      return Usage(
          FillIn(Tr("--hits: '%s' is not a whole number of hits"), {EscapeControls(item)}));
    }
    hits.push_back(*count);
    // The kinds of one draw exclude each other, so their hits together cannot exceed the draws:
    // 6,5 in 10 draws sums to 11 and is refused, though each count alone would fit.
    hitSum += *count;
  }
  if (hitSum > *draws) {
    return Usage(FillIn(Tr("--hits: the hits (%s) add up to more than the draws (%s)"),
                        {EscapeControls(*line.hits), EscapeControls(*line.draws)}));
  }

  std::vector<std::string_view> names;
  std::vector<std::vector<DrawChance>> settings;
  for (std::string_view text : line.settings) {
    // The last colon separates the name, so a name may hold colons itself: "A:B:1/6" is the
    // setting "A:B" with the chance 1/6. An empty name (colon at 0) is refused.
    const std::size_t colon = text.rfind(':');
    const std::string shown = EscapeControls(text);
    if (colon == std::string_view::npos || colon == 0) {
      return Usage(FillIn(Tr("--setting '%s' is not NAME:n/d[,n/d...]"), {shown}));
    }
    const std::string_view name = text.substr(0, colon);
    // A tab or newline in a name would break the lines of name, tab and percentage written below.
    if (HasControlCharacter(name)) {
      return Usage(FillIn(Tr("--setting '%s': a name holds no control characters"), {shown}));
    }
    for (std::string_view earlier : names) {
      if (earlier == name) {
        return Usage(FillIn(Tr("--setting: the name '%s' is given twice"), {name}));
      }
    }
    const std::vector<std::string_view> fractions = SplitList(text.substr(colon + 1));
    // Hits and chances are paired by position, so "--hits 3,5" needs two chances in each setting.
    if (fractions.size() != hits.size()) {
      return Usage(
          FillIn(Tr("--setting '%s': %s chances, not one for each of the %s kinds of --hits"),
                 {shown, std::to_string(fractions.size()), std::to_string(hits.size())}));
    }
    std::vector<DrawChance> chances;
    double sum = 0;
    for (std::string_view fraction : fractions) {
      const std::optional<DrawChance> chance = InferenceChance(fraction);
      if (!chance) {
        return Usage(FillIn(Tr("--setting '%s': '%s' is not a chance n/d (0 <= n <= d, d > 0)"),
                            {shown, EscapeControls(fraction)}));
      }
      chances.push_back(*chance);
      // The division relies on InferenceChance having refused a zero denominator. For 1/2,1/4 the
      // sum is 0.75 and passes; 1/2,3/4 gives 1.25, which exclusive kinds cannot have.
      sum += chance->numerator / chance->denominator;
    }
    if (sum > 1) {
      return Usage(FillIn(Tr("--setting '%s': the chances add up to more than 1"), {shown}));
    }
    names.push_back(name);
    settings.push_back(std::move(chances));
  }

  // Left empty when --prior is not given, which stands for equal weights.
  std::vector<double> prior;
  if (line.prior) {
    const std::vector<std::string_view> weights = SplitList(*line.prior);
    if (weights.size() != settings.size()) {
      return Usage(FillIn(Tr("--prior: %s weights for %s settings"),
                          {std::to_string(weights.size()), std::to_string(settings.size())}));
    }
    double total = 0;
    for (std::string_view weight : weights) {
      const std::optional<double> value = InferenceNumber(weight);
      if (!value) {
        return Usage(FillIn(Tr("--prior: '%s' is not a weight (a number of 0 or more)"),
                            {EscapeControls(weight)}));
      }
      prior.push_back(*value);
      total += *value;
    }
    // Weights are 0 or more, so a total of 0 means that none is positive and no setting could be
    // preferred. A single 0 is allowed and rules out that setting.
    if (total == 0) return Usage(Tr("--prior: every weight is 0"));
  }

  const SettingPosteriorTexts texts =
      PosteriorTexts(PosteriorOverSettings(*draws, hits, settings, prior));
  // The request was well formed but no setting can explain the hits, hence kNoResult and not a
  // usage error.
  if (!texts.mostLikely) {
    return {InferenceAnswer::Kind::kNoResult,
            Tr("nothing to compute: no setting of a weight above 0 can give these hits")};
  }
  std::string out;
  // `names`, `settings` and `texts.percents` share one index, and mostLikely is an index into the
  // same order.
  for (std::size_t s = 0; s < names.size(); ++s) {
    out += names[s];
    out += '\t';
    out += texts.percents[s];
    out += '\n';
  }
  out += "most-likely\t";
  out += names[*texts.mostLikely];
  out += '\n';
  return {InferenceAnswer::Kind::kOk, std::move(out)};
}

// Expects line.interval to be set. Options that belong to --infer are refused rather than ignored.
InferenceAnswer Interval(const InferenceLine& line) {
  if (line.draws || line.hits || !line.settings.empty() || line.prior) {
    return Usage(Tr("--interval K/N takes no --draws, --hits, --setting or --prior"));
  }
  const std::string_view text = *line.interval;
  const std::size_t slash = text.find('/');
  // Without a slash both counts stay empty, so a missing slash and a bad number end in the same
  // message. The test also keeps npos + 1, which wraps to 0, from being used as a start.
  const std::optional<double> hits =
      slash == std::string_view::npos ? std::nullopt : InferenceCount(text.substr(0, slash));
  const std::optional<double> draws =
      slash == std::string_view::npos ? std::nullopt : InferenceCount(text.substr(slash + 1));
  if (!hits || !draws) {
    return Usage(FillIn(Tr("--interval: '%s' is not K/N, whole numbers of hits and draws"),
                        {EscapeControls(text)}));
  }
  // Tested before the comparison, so "5/0" is told about the draws and not about too many hits. K
  // = 0 and K = N both pass.
  if (*draws == 0) return Usage(Tr("--interval: the draws N must be 1 or more"));
  if (*hits > *draws) {
    return Usage(
        FillIn(Tr("--interval: %s hits are more than the %s draws"),
               {EscapeControls(text.substr(0, slash)), EscapeControls(text.substr(slash + 1))}));
  }
  double level = kDefaultLevel;
  if (line.level) {
    const std::optional<double> value = InferenceNumber(*line.level);
    // Written as a negated range, so that a value that compares false with everything (NaN) would
    // be refused too.
    if (!value || !(*value > 0 && *value < 100)) {
      return Usage(FillIn(Tr("--level: '%s' is not a level between 0 and 100 (both excluded)"),
                          {EscapeControls(*line.level)}));
    }
    level = *value;
  }
  const RateIntervalTexts texts = IntervalTexts(ClopperPearsonInterval(*hits, *draws, level));
  return {InferenceAnswer::Kind::kOk, "lower\t" + texts.lower + "\nupper\t" + texts.upper + "\n"};
}

}  // namespace

// Looks at names without checking values. That is enough because a separate value cannot start
// with "--", so "--infer" is never the value of another option. "--infer=x" counts as well, and
// ReadLine then reports that it takes no value.
bool AsksForInference(std::span<const std::string_view> args) {
  for (std::string_view arg : args) {
    if (arg == "--") return false;
    const std::string_view name = arg.substr(0, arg.find('='));
    if (name == "--infer" || name == "--interval") return true;
  }
  return false;
}

// Call this only for arguments that AsksForInference accepts: for these, once ReadLine has settled
// nothing, --infer or --interval is recorded, and Interval may read line.interval without a test.
InferenceAnswer AnswerInference(std::span<const std::string_view> args) {
  InferenceLine line;
  if (std::optional<InferenceAnswer> settled = ReadLine(args, line)) return std::move(*settled);
  // Can be decided only after the whole line is read, since the two may stand in any order.
  if (line.infer && line.interval) return Usage(Tr("give --infer or --interval, not both"));
  return line.infer ? Infer(line) : Interval(line);
}

std::string InferenceHelp() {
  std::string help;
  // Each option's text is a message of its own for Tr and carries its own indentation and final
  // newline, so the parts are joined without a separator.
  for (const char* part : {
           Tr("  --infer            with --draws N, --hits and a --setting for each setting:\n"
              "                     print each setting's chance in percent of being the one\n"
              "                     that gave the hits, and the most likely one\n"),
           Tr("  --hits K1[,K2...]  the hits of each kind seen in the N draws (the kinds of\n"
              "                     one draw exclude each other)\n"),
           Tr("  --setting NAME:n/d[,n/d...]\n"
              "                     a setting and its chance per draw of each kind of hit,\n"
              "                     in the order of --hits (given once for each setting)\n"),
           Tr("  --prior W1,W2,...  a weight for each setting, in their order, for how likely\n"
              "                     it is before the draws (equal by default)\n"),
           Tr("  --interval K/N     print the exact (Clopper-Pearson) interval of the chance\n"
              "                     per draw after K hits in N draws, as odds: 'lower', a tab\n"
              "                     and 1/X, then 'upper', a tab and 1/Y\n"),
           Tr("  --level L          the level of --interval in percent (95 by default)\n"),
       }) {
    help += part;
  }
  return help;
}
