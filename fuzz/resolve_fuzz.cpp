// libFuzzer target of the core: ResolveEnter, ScanNumber/TextToNumber and FormatResult.
//
// Input: the four field texts numerator|denominator|repetitions|percentage, split on the byte
// '|'. Missing trailing fields are empty; the fourth text is everything after the third '|'
// (further '|' included). Besides, the first 8 bytes (when there are 8) are taken as a double
// for FormatResult. Every violated property prints what failed and aborts.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/fields.h"
#include "calc/format_result.h"
#include "calc/resolve.h"
#include "calc/text_to_number.h"

namespace {

constexpr char kSeparator = '|';
constexpr std::size_t kMaxTextBytes = kFieldBufferSize - 1;

void Require(bool ok, const char* what, std::string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "resolve_fuzz: %s [%.*s]\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

bool SameDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

CalcFieldTexts SplitFields(std::string_view input) {
  std::array<std::string_view, 4> parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t cut = i + 1 < parts.size() ? input.find(kSeparator) : std::string_view::npos;
    parts[i] = input.substr(0, cut);
    if (cut == std::string_view::npos) break;
    input.remove_prefix(cut + 1);
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whether the C library reads more into `text` than a field does: infinities, NaNs and
// hexadecimal numbers, which a field reads as 0.
bool CLibraryReadsMore(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::string_view body = text.substr(i);
  if (!body.empty() && (body[0] == 'i' || body[0] == 'I' || body[0] == 'n' || body[0] == 'N')) {
    return true;
  }
  return body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
}

// The number reader against strtod in the "C" locale, which reads the same grammar once the
// exponent markers d and D are spelt e and infinities, NaNs and hexadecimal forms are left out.
void CheckScan(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  Require(scan.consumed <= text.size(), "ScanNumber consumed more than the text", text);
  Require(SameDouble(TextToNumber(text), scan.value), "TextToNumber differs from ScanNumber", text);
  const NumberScan prefix = ScanNumber(text.substr(0, scan.consumed));
  Require(prefix.consumed == scan.consumed && SameDouble(prefix.value, scan.value),
          "the consumed prefix reads differently from the whole text", text);
  if (scan.consumed == 0) Require(SameDouble(scan.value, 0.0), "no number but not +0", text);

  if (CLibraryReadsMore(text)) return;
  std::string spelt(text);
  for (char& c : spelt) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  char* end = nullptr;
  const double expected = std::strtod(spelt.c_str(), &end);
  const auto expectedConsumed = static_cast<std::size_t>(end - spelt.c_str());
  Require(expectedConsumed == scan.consumed, "ScanNumber consumed differs from strtod", text);
  Require(SameDouble(expected, scan.value), "ScanNumber value differs from strtod", text);
}

// Adds one unit in the last place of a string of decimal digits (a '.' is skipped); a carry
// out of the front adds a leading '1'.
void IncrementDecimal(std::string& s, std::size_t first) {
  for (std::size_t k = s.size(); k-- > first;) {
    if (s[k] == '.') continue;
    if (s[k] != '9') {
      ++s[k];
      return;
    }
    s[k] = '0';
  }
  s.insert(first, 1, '1');
}

// The expected text of a finite value, from glibc's exact 17-digit scientific form rounded
// half up to two decimals (fixed), or to a two-decimal mantissa when the fixed text would not
// fit the field.
std::string ExpectedText(double value) {
  std::array<char, 64> sci{};
  std::snprintf(sci.data(), sci.size(), "%.16e", std::fabs(value));
  std::string digits;
  digits += sci[0];
  digits.append(sci.data() + 2, 16);
  const int exponent = std::atoi(sci.data() + 19);
  const std::string sign = std::signbit(value) ? "-" : "";

  // Fixed: the 17 digits placed at their decimal weights, then cut after the third decimal.
  std::string fixed;
  if (exponent >= 0) {
    for (int k = 0; k <= exponent; ++k) {
      fixed += k < 17 ? digits[static_cast<std::size_t>(k)] : '0';
    }
    fixed += '.';
    for (int k = exponent + 1; k < exponent + 4; ++k)
      fixed += k < 17 ? digits[static_cast<std::size_t>(k)] : '0';
  } else {
    fixed = "0.";
    for (int w = -1; w >= -3; --w) {
      const int index = exponent - w;
      fixed += index >= 0 && index < 17 ? digits[static_cast<std::size_t>(index)] : '0';
    }
  }
  const char third = fixed.back();
  fixed.pop_back();
  if (third >= '5') IncrementDecimal(fixed, 0);
  if (sign.size() + fixed.size() <= kMaxTextBytes) return sign + fixed;

  std::string mantissa = digits.substr(0, 3);
  int shownExponent = exponent;
  if (digits[3] >= '5') IncrementDecimal(mantissa, 0);
  if (mantissa.size() > 3) {
    mantissa.pop_back();
    ++shownExponent;
  }
  std::array<char, 16> tail{};
  std::snprintf(tail.data(), tail.size(), "e%c%02d", shownExponent < 0 ? '-' : '+',
                std::abs(shownExponent));
  return sign + mantissa[0] + "." + mantissa.substr(1) + tail.data();
}

void CheckFormat(double value) {
  const std::string text = FormatResult(value);
  std::array<char, 32> shown{};
  std::snprintf(shown.data(), shown.size(), "%a", value);
  Require(!text.empty(), "FormatResult gave an empty text", shown.data());
  Require(text.size() <= kMaxTextBytes, "FormatResult gave over 99 bytes", shown.data());
  if (std::isnan(value)) {
    Require(text == "nan", "NaN not shown as nan", shown.data());
  } else if (std::isinf(value)) {
    Require(text == (value < 0 ? "-inf" : "inf"), "infinity misshown", shown.data());
  } else {
    Require(text == ExpectedText(value), "FormatResult differs from the rounded glibc digits",
            shown.data());
  }
}

void CheckResolve(const CalcFieldTexts& texts, std::string_view input) {
  const std::optional<FieldUpdate> update = ResolveEnter(texts);
  const bool probability = !texts.numerator.empty() && !texts.denominator.empty();
  // The program's own message in the draws field, byte for byte, is no number of draws.
  const bool draws = !texts.repetitions.empty() && texts.repetitions != kUnreachableText;
  const bool question = draws || !texts.winPercent.empty();
  Require(update.has_value() == (probability && question), "update present or missing wrongly",
          input);
  if (!update) return;

  const CalcField expectedField = draws ? CalcField::kWinPercent : CalcField::kRepetitions;
  Require(update->field == expectedField, "update targets the wrong field", input);
  Require(!update->text.empty(), "update text is empty", input);
  Require(update->text.size() <= kMaxTextBytes, "update text is over 99 bytes", input);
  if (update->field == CalcField::kWinPercent) {
    Require(update->text != kUnreachableText, "percentage field given the unreachable text", input);
  }
  Require(ResolveEnter(texts) == update, "a second call gives another update", input);

  // A second press after the update is written: a percentage from the draws and the message
  // for an unreachable target both come out the same again; nothing the user typed is lost.
  if (update->field == CalcField::kWinPercent || update->text == kUnreachableText) {
    CalcFieldTexts written = texts;
    (update->field == CalcField::kWinPercent ? written.winPercent : written.repetitions) = update->text;
    Require(ResolveEnter(written) == update, "a second press after the write differs", input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const CalcFieldTexts texts = SplitFields(input);

  CheckResolve(texts, input);
  for (const std::string_view text :
       {texts.numerator, texts.denominator, texts.repetitions, texts.winPercent}) {
    CheckScan(text);
    CheckFormat(TextToNumber(text));
  }
  if (size >= sizeof(double)) {
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    CheckFormat(value);
  }
  return 0;
}
