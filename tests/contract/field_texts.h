#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "res/resource.h"

// The widest texts the calculator writes into its fields for the questions people ask it: a
// chance of at most 1 in 99999 (five digits, what the denominator's field shows whole) and a
// target of at most 99.99 %, or draws enough to be certain. Each backend's tests check that
// every one shows whole in its field, measured in the field's own font; the core's tests check
// that each is what "enter" writes for its inputs.
struct WrittenFieldText {
  const char* name;
  // The calculator's four field texts before "enter": numerator, denominator, repetitions,
  // winning percentage.
  const char* numerator;
  const char* denominator;
  const char* repetitions;
  const char* winPercent;
  // The field "enter" writes into, and the text, in CP932 bytes and as shown.
  int id;
  std::string cp932;
  std::u16string shown;
};

inline void PrintTo(const WrittenFieldText& c, std::ostream* os) { *os << c.name; }

inline const std::vector<WrittenFieldText>& WrittenFieldTexts() {
  static const std::vector<WrittenFieldText> cases = {
      {"unreachable_target", "1", "319", "", "100", IDC_REPETITIONS,
       "\x8a\x6d\x97\xa6"
       "99%\x82\xdc\x82\xc5",
       u"確率99%まで"},
      {"most_draws", "1", "99999", "", "99.99", IDC_REPETITIONS, "921020.22", u"921020.22"},
      {"certain_win", "1", "319", "100000", "", IDC_WIN_PERCENT, "100.00", u"100.00"},
      {"negative_zero_draws", "1", "319", "", "0", IDC_REPETITIONS, "-0.00", u"-0.00"},
  };
  return cases;
}
