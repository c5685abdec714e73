/*
 * Reads the texts of the plan's options into a DrawPlan, words what is wrong with them through
 * Tr(), and writes a plan's extra results. ReadPlan takes the wins, pity and cost; ReadGameRules
 * adds the games' rules to a plan that must already hold its pity, since --current is checked
 * against it. RefusalForChance then weighs the plan against the chance itself. Reading stops at
 * the first problem. ExtraAnswerLines and AppendBatchColumns turn a finished PlanUpdate into named
 * lines or further columns.
 */
#include "cli/plan_options.h"

#include <cmath>
#include <string>

#include "calc/text_to_number.h"
#include "cli/field_text.h"
#include "cli/messages.h"
#include "platform/codepage/codepage.h"

namespace {

// The largest count of draws taken, for --soft-pity and --current as well. AboveTwoTo53 holds the
// same limit as digits, so the two have to change together.
constexpr double kMaxPity = 0x1p53;

// Digits alone pass, so a sign, a point or an exponent is refused even where the value is whole,
// as in "1e3". Blanks are refused too; callers trim first.
std::optional<double> WholeNumber(std::string_view text, double max, double min = 1.0) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const std::optional<double> value = WhollyANumber(text);
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

// Whether the digits `text` stand for a number above 2^53, where a double no longer holds
// every whole number (9007199254740993 would read as ...992).
bool AboveTwoTo53(std::string_view text) {
  // Anything but digits is left for WholeNumber to refuse, which leads to a different message.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  // Leading zeros would spoil the comparison by length.
  const std::size_t first = text.find_first_not_of('0');
  if (first == std::string_view::npos) return false;
  const std::string_view digits = text.substr(first);
  constexpr std::string_view kTwoTo53 = "9007199254740992";
  // A longer number is the larger one, and at equal length the order of the texts is the order of
  // the numbers. Comparing digits avoids the rounding that a double would bring.
  if (digits.size() != kTwoTo53.size()) return digits.size() > kTwoTo53.size();
  return digits > kTwoTo53;
}

// A number of percent or percentage points from 0 to 100, as a field reads it.
std::optional<double> Share(std::string_view text) {
  const std::optional<double> value = WhollyANumber(text);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
  if (!value || !(*value >= 0.0 && *value <= 100.0)) return std::nullopt;
  return value;
}

// `pattern` (a translated "%s ... '%s'") with the option's name and its text, escaped. Only
// the start of a text is known to be UTF-8 (a cut may split a character, and a command line's
// argument is checked as far as a field reads it): a byte that starts no character shows as
// U+FFFD, so that the message is UTF-8 whatever the text.
std::string Problem(const char* pattern, std::string_view name, std::string_view text) {
  // The escaped string is a temporary that lives until FillIn returns, so the view of it in the
  // list holds.
  return FillIn(pattern, {name, EscapeControls(Utf16ToUtf8(Utf8ToUtf16(text)))});
}

// An empty text gives no line at all, so callers can pass each result without testing it.
void AppendLine(std::string& out, std::string_view name, std::string_view cp932) {
  if (cp932.empty()) return;
  out += name;
  out += '\t';
  AppendFieldTextAsUtf8(out, cp932);
  out += '\n';
}

}  // namespace

PlanReading ReadPlan(const PlanOptionTexts& texts, const std::array<std::string_view, 3>& names) {
  PlanReading reading;
  // The untrimmed text tells whether the option was given: one of blanks alone is not skipped but
  // reported as no whole number.
  if (const std::string_view wins = TrimBlanks(texts.wins); !texts.wins.empty()) {
    const std::optional<double> value = WholeNumber(wins, kMaxPlanWins);
    if (!value) {
      reading.problem =
          Problem(Tr("%s is not a whole number from 1 to 100000: '%s'"), names[0], texts.wins);
      return reading;
    }
    // The value is whole and at most kMaxPlanWins by now, so the cast drops no fraction.
    reading.plan.wins = static_cast<int>(*value);
  }
  if (const std::string_view pity = TrimBlanks(texts.pity); !texts.pity.empty()) {
    // Has to come before WholeNumber: 9007199254740993 rounds to the limit as a double and would
    // pass there.
    if (AboveTwoTo53(pity)) {
      reading.problem = Problem(Tr("%s is above 9007199254740992 (2^53), the most draws counted "
                                  "exactly: '%s'"),
                                names[1], texts.pity);
      return reading;
    }
    reading.plan.pity = WholeNumber(pity, kMaxPity);
    if (!reading.plan.pity) {
      reading.problem =
          Problem(Tr("%s is not a whole number of draws from 1 up: '%s'"), names[1], texts.pity);
      return reading;
    }
  }
  if (const std::string_view cost = TrimBlanks(texts.cost); !texts.cost.empty()) {
    reading.plan.cost = WhollyANumber(cost);
    // A price may have a fraction, unlike the counts. The negated comparison catches a NaN, and
    // infinity needs its own test.
    if (!reading.plan.cost || !(*reading.plan.cost >= 0.0) || std::isinf(*reading.plan.cost)) {
      reading.plan.cost.reset();
      reading.problem = Problem(Tr("%s is not a price of 0 or more: '%s'"), names[2], texts.cost);
      return reading;
    }
  }
  return reading;
}

// Returns the problem, or an empty text when there is none. The plan is filled in as the options
// are read, so one that comes back with a problem may be partly changed.
std::string ReadGameRules(const GameRuleTexts& texts, DrawPlan& plan) {
  // A count of draws: whole, from `min` to 2^53.
  const auto count = [](std::string_view option, std::string_view text, double min,
                        std::optional<double>& into) -> std::string {
    const std::string_view value = TrimBlanks(text);
    if (AboveTwoTo53(value)) {
      return Problem(Tr("%s is above 9007199254740992 (2^53), the most draws counted exactly: "
                        "'%s'"),
                     option, text);
    }
    into = WholeNumber(value, kMaxPity, min);
    if (into) return {};
    // Zero is allowed for --current but not for --soft-pity, so the wording follows `min`.
    return Problem(min == 0.0 ? Tr("%s is not a whole number of draws from 0 up: '%s'")
                              : Tr("%s is not a whole number of draws from 1 up: '%s'"),
                   option, text);
  };
  if (!texts.softPity.empty()) {
    if (std::string problem = count("--soft-pity", texts.softPity, 1.0, plan.softPity);
        !problem.empty())
      return problem;
  }
  if (!texts.softStep.empty()) {
    const std::optional<double> step = Share(TrimBlanks(texts.softStep));
    if (!step) {
      return Problem(Tr("%s is not a number of percentage points from 0 to 100: '%s'"),
                     "--soft-step", texts.softStep);
    }
    plan.softStep = *step;
  }
  // Looks at the option's text and not at plan.softStep, so that a step of 0 counts as given.
  if (plan.softPity && texts.softStep.empty())
    return Tr("--soft-pity needs --soft-step: the percentage points the chance rises a draw");
  if (!plan.softPity && !texts.softStep.empty())
    return Tr("--soft-step needs --soft-pity: the draw from which the chance rises");
  if (!texts.current.empty()) {
    if (std::string problem = count("--current", texts.current, 0.0, plan.current);
        !problem.empty())
      return problem;
    // With a pity of 90, 89 is the last count accepted: the next draw is then the guaranteed one.
    if (plan.pity && *plan.current >= *plan.pity) {
      // The cast makes the pity print as "90"; std::to_string of a double would write "90.000000".
      return FillIn(Tr("--current is at or past the hard pity: give fewer draws than --pity "
                       "(%s): '%s'"),
                    {std::to_string(static_cast<long long>(*plan.pity)), EscapeControls(texts.current)});
    }
  }
  if (!texts.featured.empty()) {
    plan.featured = Share(TrimBlanks(texts.featured));
    if (!plan.featured) {
      return Problem(Tr("%s is not a share in percent from 0 to 100: '%s'"), "--featured",
                     texts.featured);
    }
  }
  plan.guaranteed = texts.guaranteed;
  // Tests whether a share was given, not its size: --featured 0 is enough.
  if (plan.guaranteed && !plan.featured)
    return Tr("--guaranteed needs --featured: the share of top wins that are featured");
  return {};
}

// Presence counts, not value, so --current 0 makes this true. softStep needs no test, as
// ReadGameRules refuses it without softPity.
bool HasGameRules(const DrawPlan& plan) noexcept {
  return plan.softPity || plan.current || plan.featured || plan.guaranteed;
}

std::string RefusalForChance(const DrawPlan& plan, double n, double d,
                             std::string_view numerator, std::string_view denominator) {
  // A plan with one win and at most a cost is let through whatever the chance.
  if (plan.wins <= 1 && !plan.pity && !HasGameRules(plan)) return {};
  const double p = n / d;
  // A denominator of 0 ends here too: n / d is then an infinity or, for 0/0, a NaN, and neither is
  // in the range.
  if (!(p >= 0.0 && p <= 1.0)) {
    return FillIn(Tr("NUMERATOR/DENOMINATOR is not a chance from 0 to 1 (a numerator from 0 "
                     "up to the denominator), as --wins above 1, --pity and the games' options "
                     "need: '%s/%s'"),
                  {EscapeControls(numerator), EscapeControls(denominator)});
  }
  if (!PlanIsComputable(n, d, plan)) {
    return FillIn(Tr("this plan is too long to work out exactly: --wins (at most %s with --pity "
                     "above 1 win or the games' options) times the longest wait for a top win "
                     "(--pity, or where --soft-pity reaches 100 percent) is too large"),
                  {std::to_string(kMaxWholePlanWins)});
  }
  return {};
}

bool AsksMoreThanTheCalculator(const DrawPlan& plan) noexcept {
  // A cost alone is enough here, though RefusalForChance has nothing to ask of such a plan.
  return plan.wins > 1 || plan.pity || plan.cost || HasGameRules(plan);
}

std::string ExtraAnswerLines(const PlanUpdate& update, const DrawPlan& plan, double n, double d) {
  std::string out;
  // More wins alone add no lines.
  if (!plan.pity && !plan.cost && !HasGameRules(plan)) return out;
  AppendLine(out, "whole-draws", update.wholeDraws);
  AppendLine(out, "cost", update.cost);
  AppendLine(out, "whole-cost", update.wholeCost);
  const PlanExpectationTexts expected = PlanExpectation(n, d, plan);
  AppendLine(out, "first-win-draws", expected.draws);
  AppendLine(out, "first-win-cost", expected.cost);
  // For one win of the calculator's kind the K-th win is the first: its lines say it already.
  if (plan.wins > 1 || HasGameRules(plan)) {
    const PlanExpectationTexts toWins = PlanWinsExpectation(n, d, plan);
    AppendLine(out, "expected-draws", toWins.draws);
    AppendLine(out, "expected-cost", toWins.cost);
  }
  return out;
}

void AppendBatchColumns(std::string& out, const PlanUpdate& update, const DrawPlan& plan) {
  if (!plan.cost) return;
  // Writes its tab even for an empty text, unlike AppendLine, so that later columns keep their
  // places.
  const auto column = [&](std::string_view cp932) {
    out += '\t';
    AppendFieldTextAsUtf8(out, cp932);
  };
  // Where the draws were computed, three columns follow; otherwise the cost is the one column
  // added.
  if (update.field == CalcField::kRepetitions) {
    column(update.wholeDraws);
    column(update.cost);
    column(update.wholeCost);
  } else {
    column(update.cost);
  }
}
