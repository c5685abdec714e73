#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

// The contract of a window's text, as every backend of the layer keeps it: one table of cases,
// which each backend's tests run on a field of its own (set and read back through its toolkit).

// GetWindowText on a field holding `fieldText` (UTF-16, as a toolkit holds it) with the read
// limit `limit` copies `expected` (CP932 bytes), terminates it and returns its length.
struct WindowTextReadCase {
  const char* name;
  std::u16string fieldText;
  int limit;
  std::string expected;
};

inline void PrintTo(const WindowTextReadCase& c, std::ostream* os) { *os << c.name; }

// Reads the text of `field` (a backend's window, holding c.fieldText) into a buffer with the
// case's limit, and checks the bytes copied, the count returned, the terminator and that
// nothing was written past it.
template <typename Window>
void ExpectReadAsTheCaseSays(Window& field, const WindowTextReadCase& c) {
  char buffer[200];
  std::memset(buffer, '#', sizeof buffer);
  const int copied = field.GetWindowText(buffer, c.limit);
  EXPECT_EQ(copied, static_cast<int>(c.expected.size()));
  EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected);
  EXPECT_EQ(buffer[c.expected.size()], '\0');
  EXPECT_EQ(buffer[c.expected.size() + 1], '#') << "wrote past the terminator";
}

inline const std::vector<WindowTextReadCase>& WindowTextReadCases() {
  static const std::vector<WindowTextReadCase> cases = {
      {"ascii", u"319", 99, "319"},
      {"empty", u"", 99, ""},
      {"kanji", u"確率", 99, "\x8a\x6d\x97\xa6"},
      {"half_width_katakana", u"ｱ", 99, "\xb1"},
      {"nec_special_character", u"①", 99, "\x87\x40"},
      {"no_cp932_form", u"1€2", 99, "1?2"},
      {"no_best_fit", u"é", 99, "?"},
      {"beyond_the_basic_plane_is_one_character", u"1\U0002000B2", 99, "1?2"},
      {"lone_surrogate", std::u16string{u'1', char16_t{0xD800}, u'2'}, 99, "1?2"},
      {"cut_to_98_bytes", std::u16string(120, u'7'), 99, std::string(98, '7')},
      {"double_byte_not_split", std::u16string(97, u'7') + u"確", 99, std::string(97, '7')},
      {"double_byte_fits", std::u16string(96, u'7') + u"確", 99,
       std::string(96, '7') + "\x8a\x6d"},
      {"limit_one_copies_nothing", u"319", 1, ""},
      {"longest_field_cut", std::u16string(32767, u'7'), 99, std::string(98, '7')},
      {"double_byte_not_split_before_a_long_tail",
       std::u16string(97, u'7') + u"確" + std::u16string(1000, u'7'), 99, std::string(97, '7')},
      {"surrogate_pairs_count_as_one_character_each",
       [] {
         std::u16string pairs;
         for (int i = 0; i < 120; ++i) pairs += u"\U0002000B";
         return pairs;
       }(),
       99, std::string(98, '?')},
  };
  return cases;
}

// SetWindowText with `cp932` (nullptr: none) leaves the window showing `shown` (UTF-16).
struct WindowTextWriteCase {
  const char* name;
  const char* cp932;
  std::u16string shown;
};

inline void PrintTo(const WindowTextWriteCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<WindowTextWriteCase>& WindowTextWriteCases() {
  static const std::vector<WindowTextWriteCase> cases = {
      {"number", "63.27", u"63.27"},
      // 確率99%まで
      {"unreachable_message",
       "\x8a\x6d\x97\xa6"
       "99%\x82\xdc\x82\xc5",
       u"確率99%まで"},
      {"half_width_katakana", "\xb1", u"ｱ"},
      {"stray_lead_byte_at_the_end", "1\x81", u"1\uFFFD"},
      {"byte_that_is_no_character",
       "1\x80"
       "2",
       u"1\uFFFD2"},
      {"empty", "", u""},
      {"null", nullptr, u""},
  };
  return cases;
}
