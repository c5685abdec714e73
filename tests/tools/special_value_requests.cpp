// Prints the requests of the calculator that put the special values of pow and log through
// the core (tests/calc/pow_log_special_values.h), one --batch line each: the base x as a
// numerator and denominator whose (d - n) / d is x, the power y as the draw count, and for log
// targets of 0 % and -inf %, whose answers divide ln 1 and ln inf by ln x. Rows whose values no
// field text can carry (a NaN power, a base too close to 0 for (d - n) / d) are left out.
// Every field text is read back as the core reads it, so each line stands for its row exactly.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "calc/text_to_number.h"
#include "tests/calc/pow_log_special_values.h"

namespace {

bool SameBits(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The shortest text of up to 17 digits that reads back as `value`; infinities as numbers too
// large for a double. None for a NaN.
std::optional<std::string> FieldText(double value) {
  if (std::isnan(value)) return std::nullopt;
  if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
  for (int digits = 1; digits <= 17; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (SameBits(TextToNumber(text), value)) return std::string(text);
  }
  return std::nullopt;
}

// A numerator and a denominator text whose (d - n) / d is `x`.
std::optional<std::pair<std::string, std::string>> BaseFields(double x) {
  const std::pair<std::string, std::string> fixed[] = {
      {"0", "0"}, {"-1", "0"}, {"1", "0"}, {"1", "1"}, {"-1", "-1"}};
  std::set<std::pair<std::string, std::string>> candidates(std::begin(fixed), std::end(fixed));
  for (const double d : {1.0, -1.0}) {
    const auto n = FieldText(d - x);
    const auto dText = FieldText(d);
    if (n && dText) candidates.insert({*n, *dText});
  }
  for (const auto& [n, d] : candidates) {
    const double dValue = TextToNumber(d);
    if (SameBits((dValue - TextToNumber(n)) / dValue, x)) return std::pair{n, d};
  }
  return std::nullopt;
}

}  // namespace

int main() {
  namespace sv = pow_log_special_values;
  for (const sv::PowCase& row : sv::SpecialPowCases()) {
    const auto base = BaseFields(row.x);
    const auto draws = FieldText(row.y);
    if (base && draws) std::printf("%s\t%s\t%s\t\n", base->first.c_str(), base->second.c_str(),
                                   draws->c_str());
  }
  for (const sv::LogCase& row : sv::SpecialLogCases()) {
    const auto base = BaseFields(row.x);
    if (!base) continue;
    for (const char* target : {"0", "-1e999"}) {
      std::printf("%s\t%s\t\t%s\n", base->first.c_str(), base->second.c_str(), target);
    }
  }
  return 0;
}
