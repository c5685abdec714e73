#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Size of the buffer a field text is read into, terminator included.
inline constexpr std::size_t kFieldBufferSize = 100;
// Read limit passed when a field is read; it counts the terminator, so at most
// kFieldReadLimit - 1 (98) bytes of a field are read.
inline constexpr std::size_t kFieldReadLimit = 99;
// The most bytes a read field text holds.
inline constexpr std::size_t kFieldMaxTextBytes = kFieldReadLimit - 1;

// The calculator's four fields, in the order CalcFieldTexts holds them.
enum class CalcField { kNumerator, kDenominator, kRepetitions, kWinPercent };

// The four field texts as read from the calculator, byte strings in CP932.
// A text is filled when it is not empty, whatever it holds.
struct CalcFieldTexts {
  std::string_view numerator;
  std::string_view denominator;
  std::string_view repetitions;
  std::string_view winPercent;
};

// One field's new text: the target is CalcField::kWinPercent or CalcField::kRepetitions, and
// the text (CP932 bytes) is never empty and never longer than kFieldBufferSize - 1 bytes.
struct FieldUpdate {
  CalcField field = CalcField::kWinPercent;
  std::string text;

  friend bool operator==(const FieldUpdate&, const FieldUpdate&) = default;
};
