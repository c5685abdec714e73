#include "cli/calc_command.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/fields.h"
#include "calc/resolve.h"
#include "platform/codepage/codepage.h"
#include "res/version.h"

namespace {

constexpr std::string_view kPrefix = "varnodel-calc: ";
constexpr std::string_view kDrawsOption = "--draws";
constexpr std::string_view kPercentOption = "--percent";

constexpr std::string_view kSynopsis =
    "Usage: varnodel-calc NUMERATOR DENOMINATOR --draws R\n"
    "       varnodel-calc NUMERATOR DENOMINATOR --percent P\n";

constexpr std::string_view kHelpBody =
    "The odds of winning at least once in repeated draws that each win with the\n"
    "probability NUMERATOR/DENOMINATOR, worked out as the Varnodel calculator does.\n"
    "\n"
    "  --draws R     print the winning percentage after R draws\n"
    "  --percent P   print the number of draws at which P percent is reached\n"
    "                (given both, --draws counts)\n"
    "  --help        print this help\n"
    "  --version     print the version\n"
    "\n"
    "Example: varnodel-calc 1 319 --draws 319   prints 63.27\n";

CalcCommandResult UsageError(std::string_view problem) {
  std::string err(kPrefix);
  err += problem;
  err += '\n';
  err += kSynopsis;
  err += "Try 'varnodel-calc --help' for more information.\n";
  return {kExitUsage, {}, err};
}

CalcCommandResult NotUtf8(std::size_t position, std::string_view role) {
  std::string err(kPrefix);
  err += "argument " + std::to_string(position);
  if (!role.empty()) {
    err += " (";
    err += role;
    err += ')';
  }
  err += " is not valid UTF-8\n";
  return {kExitUsage, {}, err};
}

CalcCommandResult NoResult(std::string_view problem) {
  std::string err(kPrefix);
  err += problem;
  err += '\n';
  return {kExitNoResult, {}, err};
}

// A field text from a command-line text that is known to be UTF-8: what typing it into a
// field would leave there.
std::string FieldText(std::string_view utf8) {
  const std::string cp932 = Utf8ToCp932(utf8).value_or(std::string());
  return std::string(TruncateCp932(cp932, kFieldMaxTextBytes));
}

}  // namespace

CalcCommandResult RunCalcCommand(std::span<const std::string> args) {
  std::vector<std::string_view> positionals;
  std::optional<std::string_view> draws;
  std::optional<std::string_view> percent;
  bool optionsEnded = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t position = i + 1;
    if (optionsEnded || !arg.starts_with("--")) {
      if (positionals.size() == 2) {
        return UsageError("too many arguments: only NUMERATOR and DENOMINATOR stand alone");
      }
      if (!IsValidUtf8(arg)) {
        return NotUtf8(position, positionals.empty() ? "the numerator" : "the denominator");
      }
      positionals.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    std::optional<std::string_view>* target = nullptr;
    if (name == kDrawsOption) {
      target = &draws;
    } else if (name == kPercentOption) {
      target = &percent;
    } else if (!IsValidUtf8(arg)) {
      return NotUtf8(position, {});
    } else if (name == "--help" || name == "--version") {
      if (equals != std::string_view::npos) {
        return UsageError("option '" + std::string(name) + "' takes no value");
      }
      if (name == "--help") return {kExitOk, std::string(kSynopsis) + std::string(kHelpBody), {}};
      return {kExitOk, "varnodel-calc " VARNODEL_VERSION_TEXT "\n", {}};
    } else {
      return UsageError("unknown option '" + std::string(name) + "'");
    }

    const std::string role = "the value of " + std::string(name);
    std::string_view value;
    std::size_t valuePosition = position;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
      value = args[++i];
      valuePosition = i + 1;
    } else {
      return UsageError("option '" + std::string(name) + "' needs a value");
    }
    if (!IsValidUtf8(value)) return NotUtf8(valuePosition, role);
    *target = value;
  }

  if (positionals.size() < 2) {
    return UsageError(positionals.empty() ? "missing NUMERATOR and DENOMINATOR"
                                          : "missing DENOMINATOR");
  }
  if (!draws && !percent) return UsageError("give --draws R or --percent P");

  const std::string numerator = FieldText(positionals[0]);
  const std::string denominator = FieldText(positionals[1]);
  const std::string repetitions = FieldText(draws.value_or(std::string_view()));
  const std::string winPercent = FieldText(percent.value_or(std::string_view()));
  if (numerator.empty()) return NoResult("the numerator is empty");
  if (denominator.empty()) return NoResult("the denominator is empty");

  const std::optional<FieldUpdate> update =
      ResolveEnter({numerator, denominator, repetitions, winPercent});
  if (!update) {
    // With the probability given, only the calculator's own message as the draws, and no
    // percentage beside it, leaves nothing to compute besides empty texts.
    if (!repetitions.empty()) {
      return NoResult("nothing to compute: --draws holds the message " + Cp932ToUtf8(repetitions) +
                      ", which is no number of draws; give --percent P");
    }
    if (draws && percent) {
      return NoResult("nothing to compute: --draws and --percent are both empty");
    }
    return NoResult(draws ? "nothing to compute: the number of draws (--draws) is empty"
                          : "nothing to compute: the percentage (--percent) is empty");
  }
  return {kExitOk, Cp932ToUtf8(update->text) + "\n", {}};
}
