#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The result of reading a number at the start of a text.
struct NumberScan {
  double value = 0.0;        // the number read, 0 when there is none
  std::size_t consumed = 0;  // bytes that belong to it, leading white space included; 0 if none
};

// Reads the number at the start of `text`, the way a field's text is read:
//   [white space] [+|-] digits with at most one '.' (digits on at least one side)
//   [ (e|E|d|D) [+|-] digits ]
// White space is blank, \t, \n, \v, \f and \r. Reading stops at the first byte that does not
// fit; an exponent marker without digits after it is not part of the number. A text that does
// not begin with a number reads as 0 with nothing consumed: "inf", "nan", hexadecimal forms
// and full-width digits are not numbers. The value is the correctly rounded double of the
// digits read (round to nearest, ties to even); a number too large gives an infinity of its
// sign and one too small a zero of its sign.
// Never depends on the process locale and never fails; it allocates only for a text of over
// 128 bytes with a d or D exponent.
NumberScan ScanNumber(std::string_view text) noexcept;

// ScanNumber(text).value: the number a field text stands for.
double TextToNumber(std::string_view text) noexcept;

// `text` without the blanks (spaces and tabs) at its two ends.
std::string_view TrimBlanks(std::string_view text) noexcept;

// The number `text` stands for when the whole of it is one number as ScanNumber reads it, with
// nothing around it; nothing when it is empty or anything is left over.
std::optional<double> WhollyANumber(std::string_view text) noexcept;
