/*
 * Checks conversions between UTF-8, UTF-16 and CP932, and the cutting of CP932 text to a byte
 * limit. Tables drive much of it: a struct row holds input and expected output, a parameterized
 * fixture hands the row to its test body, and the row's name becomes the test name. Plain tests
 * then hold the functions against each other, such as a bounded conversion against a whole
 * conversion that is cut afterwards. The directions treat bad input differently: UTF-8 to CP932
 * answers an empty optional for ill-formed bytes it looks at, while CP932 input and UTF-8 to
 * UTF-16 get U+FFFD in place of them. The tests share no state, so their order doesn't matter.
 */
#include "platform/codepage/codepage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// A row fits here only if its text survives both directions unchanged. One-way mappings, such as
// the wave dash, belong in the Utf8ToCp932Case tables, since their bytes read back as another
// character.
struct RoundTripCase {
  const char* name;
  std::string utf8;
  std::string cp932;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. With it a failure shows the row's name instead of a dump of the object's bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, ConvertsBothWays) {
  const RoundTripCase& c = GetParam();
  // The left side is an optional. An empty one equals no string, so a refused conversion fails
  // here without a separate check, even for the row whose expected text is empty.
  EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
  EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
}

// Literals are split after a hex escape when a hex digit follows, because the escape would swallow
// it: "\xa699" is one escape, not 0xA6 and "99". The embedded NUL row passes its length, 3, since
// construction from the bare literal would stop after "a". In the last row the first 0x5C belongs
// to 表 and the second is a real backslash, so both must come back in their own roles.
INSTANTIATE_TEST_SUITE_P(
    Codepage, RoundTripTest,
    ::testing::Values(RoundTripCase{"Empty", "", ""},
                      RoundTripCase{"Ascii", "1/319 +-.5e2 abc~", "1/319 +-.5e2 abc~"},
                      RoundTripCase{"EmbeddedNul", std::string("a\0b", 3), std::string("a\0b", 3)},
                      // 確率99%まで
                      RoundTripCase{"UnreachableText", "確率99%まで",
                                    "\x8a\x6d\x97\xa6"
                                    "99%\x82\xdc\x82\xc5"},
                      // ｶﾀｶﾅ: one byte each in CP932.
                      RoundTripCase{"HalfWidthKatakana", "ｶﾀｶﾅ", "\xb6\xc0\xb6\xc5"},
                      // ＭＳ Ｐ明朝
                      RoundTripCase{"FullWidthFontName", "ＭＳ Ｐ明朝",
                                    "\x82\x6c\x82\x72 \x82\x6f\x96\xbe\x92\xa9"},
                      // ／ and ％ of the calculator's labels, and an ideographic space.
                      RoundTripCase{"LabelSigns", "／％\u3000", "\x81\x5e\x81\x93\x81\x40"},
                      // 表 has 0x5C as its trail byte.
                      RoundTripCase{"TrailByteBackslash", "表\\", "\x95\x5c\\"}),
    [](const auto& row) { return std::string(row.param.name); });

// An empty cp932 means the UTF-8 is ill-formed and the whole conversion is refused. A well-formed
// character without a CP932 code is no refusal; its row expects "?".
struct Utf8ToCp932Case {
  const char* name;
  std::string utf8;
  std::optional<std::string> cp932;
};

void PrintTo(const Utf8ToCp932Case& c, std::ostream* os) { *os << c.name; }

class Utf8ToCp932Test : public ::testing::TestWithParam<Utf8ToCp932Case> {};

TEST_P(Utf8ToCp932Test, Converts) {
  const Utf8ToCp932Case& c = GetParam();
  EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
  // Ties the two functions together: a conversion has a value exactly when IsValidUtf8 accepts the
  // input. A row therefore can't expect "?" for malformed bytes or an empty optional for a rare
  // but valid character.
  EXPECT_EQ(IsValidUtf8(c.utf8), c.cp932.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Unmappable, Utf8ToCp932Test,
    ::testing::Values(Utf8ToCp932Case{"Emoji", "1\U0001F6002", "1?2"},
                      Utf8ToCp932Case{"SupplementaryIdeograph", "\U0002000B", "?"},
                      Utf8ToCp932Case{"Hangul", "한", "?"},
                      Utf8ToCp932Case{"TwoInARowBetweenKanji", "確\U0001F600\U0002000B率",
                                      "\x8a\x6d??\x97\xa6"},
                      Utf8ToCp932Case{"ReplacementCharacter", "\uFFFD", "?"},
                      Utf8ToCp932Case{"LargestScalar", "\U0010FFFF", "?"},
                      Utf8ToCp932Case{"TagCharacters", "1\U000E0001\U000E0041\U000E007F2",
                                      "1???2"},
                      // Codes that read back as no character: none for these.
                      Utf8ToCp932Case{"C1Control", "\u0080", "?"},
                      Utf8ToCp932Case{"PrivateUseOfWindows", "\uF8F0\uF8F3", "??"}),
    [](const auto& row) { return std::string(row.param.name); });

// One-way forms: the code of a look-alike, which reads back as that look-alike.
INSTANTIATE_TEST_SUITE_P(LookAlike, Utf8ToCp932Test,
                         ::testing::Values(Utf8ToCp932Case{"WaveDash", "1\u301C2",
                                                           "1\x81\x60"
                                                           "2"},
                                           Utf8ToCp932Case{"YenSign", "\u00A5", "\x5C"},
                                           Utf8ToCp932Case{"Overline", "\u203E", "\x7E"},
                                           Utf8ToCp932Case{"MinusSign",
                                                           "\u2212"
                                                           "5",
                                                           "\x81\x7C"
                                                           "5"},
                                           Utf8ToCp932Case{
                                               "SignsInARow", "\u00A2\u00A3\u00AC\u2014\u2016",
                                               "\x81\x91\x81\x92\x81\xCA\x81\x5C\x81\x61"}),
                         [](const auto& row) { return std::string(row.param.name); });

// One bad sequence refuses the whole text, with no partial result: "1\xE7\xA2" doesn't yield "1".
// C0 AF is an overlong spelling of 0x2F, ED A0 80 would decode to the surrogate D800, and F4 90 80
// 80 to 0x110000, one past the largest scalar. The last row is refused at its first byte, since
// 0x8A can't start a UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(
    Rejected, Utf8ToCp932Test,
    ::testing::Values(Utf8ToCp932Case{"OverlongSlash", "\xC0\xAF", std::nullopt},
                      Utf8ToCp932Case{"OverlongThreeBytes", "\xE0\x80\xAF", std::nullopt},
                      Utf8ToCp932Case{"OverlongFourBytes", "\xF0\x80\x80\xAF", std::nullopt},
                      Utf8ToCp932Case{"Surrogate", "\xED\xA0\x80", std::nullopt},
                      Utf8ToCp932Case{"SurrogatePair", "\xED\xA0\xBD\xED\xB8\x80", std::nullopt},
                      Utf8ToCp932Case{"PastLargestScalar", "\xF4\x90\x80\x80", std::nullopt},
                      Utf8ToCp932Case{"TruncatedAtEnd", "1\xE7\xA2", std::nullopt},
                      Utf8ToCp932Case{"TruncatedBeforeAscii",
                                      "\xE7\xA2"
                                      "1",
                                      std::nullopt},
                      Utf8ToCp932Case{"LoneContinuation", "a\x80", std::nullopt},
                      Utf8ToCp932Case{"InvalidByte", "\xFF", std::nullopt},
                      Utf8ToCp932Case{"Cp932Bytes", "\x8a\x6d\x97\xa6", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The expected text is a plain string, not an optional: this direction has no refusal, and bad
// bytes show up as U+FFFD in the result.
struct Cp932ToUtf8Case {
  const char* name;
  std::string cp932;
  std::string utf8;
};

void PrintTo(const Cp932ToUtf8Case& c, std::ostream* os) { *os << c.name; }

class Cp932ToUtf8Test : public ::testing::TestWithParam<Cp932ToUtf8Case> {};

TEST_P(Cp932ToUtf8Test, ReplacesInvalidBytes) {
  const Cp932ToUtf8Case& c = GetParam();
  EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
}

// How much one U+FFFD replaces depends on the second byte. After the lead 0x82, "1" can't be a
// trail byte, so the lead alone is replaced and "1" is kept; 0xFD can't be one either and is then
// bad by itself, giving two replacements. 85 A0 has the form of a pair but no character assigned,
// so both bytes become a single U+FFFD.
INSTANTIATE_TEST_SUITE_P(Invalid, Cp932ToUtf8Test,
                         ::testing::Values(Cp932ToUtf8Case{"UnusedSingleBytes",
                                                           "1\x80"
                                                           "2\xA0"
                                                           "3\xFD",
                                                           "1\uFFFD"
                                                           "2\uFFFD"
                                                           "3\uFFFD"},
                                           Cp932ToUtf8Case{"LeadByteAtEnd", "99\x82", "99\uFFFD"},
                                           Cp932ToUtf8Case{"LeadByteBeforeAscii",
                                                           "\x82"
                                                           "1",
                                                           "\uFFFD"
                                                           "1"},
                                           Cp932ToUtf8Case{"LeadByteBeforeBadByte",
                                                           "\x82\xFD"
                                                           "1",
                                                           "\uFFFD\uFFFD"
                                                           "1"},
                                           Cp932ToUtf8Case{"UnassignedPair", "\x85\xA0x",
                                                           "\uFFFDx"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The limit counts CP932 bytes, not characters, and prefix is the longest run of whole characters
// within it. For a, 8A 6D, 97 A6 a limit of 4 would split the last pair, so 3 bytes remain.
struct TruncateCase {
  const char* name;
  std::string cp932;
  std::size_t maxBytes;
  std::string prefix;
};

void PrintTo(const TruncateCase& c, std::ostream* os) { *os << c.name; }

class TruncateTest : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(TruncateTest, KeepsWholeCharacters) {
  const TruncateCase& c = GetParam();
  // A trail byte may look like ASCII or like a lead byte, so the bytes around the cut don't tell
  // where a character starts; the rows need the pairing counted from the beginning. A lead byte
  // claims whatever byte follows it: 0x82 before "2" counts as two bytes and is dropped at limit
  // 2, though Cp932ToUtf8 would read that "2" separately. At the very end of the text a lead byte
  // counts as one and fits.
  EXPECT_EQ(TruncateCp932(c.cp932, c.maxBytes), c.prefix);
}

// "a確率" is a, then 0x8A 0x6D, then 0x97 0xA6; "ｶ" is one byte.
INSTANTIATE_TEST_SUITE_P(
    Codepage, TruncateTest,
    ::testing::Values(TruncateCase{"FitsWhole", "a\x8a\x6d\x97\xa6", 5, "a\x8a\x6d\x97\xa6"},
                      TruncateCase{"ZeroBytes", "a\x8a\x6d", 0, ""},
                      TruncateCase{"AtBoundary", "a\x8a\x6d\x97\xa6", 3, "a\x8a\x6d"},
                      TruncateCase{"InsideFirstCharacter", "a\x8a\x6d\x97\xa6", 2, "a"},
                      TruncateCase{"InsideSecondCharacter", "a\x8a\x6d\x97\xa6", 4, "a\x8a\x6d"},
                      TruncateCase{"HalfWidthIsOneByte", "\xb6\xc0\xb6", 2, "\xb6\xc0"},
                      // 0x6D, 0x40 and 0x5C are trail bytes here, not characters of their own.
                      TruncateCase{"AsciiLikeTrailByte", "\x8a\x6d\x81\x40\x95\x5c", 5,
                                   "\x8a\x6d\x81\x40"},
                      TruncateCase{"HighLeadByteRange", "\xe0\x40\xfc\x40", 3, "\xe0\x40"},
                      TruncateCase{"LoneLeadByteAtEndFits", "1\x82", 2, "1\x82"},
                      TruncateCase{"LoneLeadByteAtEndCut",
                                   "1\x82"
                                   "2",
                                   2, "1"}),
    [](const auto& row) { return std::string(row.param.name); });

// The read limit of a field: 98 bytes, with a double-byte character over the line.
TEST(TruncateCp932Test, FieldLimitAroundDoubleByteCharacter) {
  const std::string kanji = "\x8a\x6d";  // 確
  for (std::size_t digits : {95u, 96u, 97u}) {
    SCOPED_TRACE(digits);
    // Kept in a named variable because cut is a view, which needs the characters to outlive the
    // call.
    const std::string text = std::string(digits, '9') + kanji + kanji;
    const std::string_view cut = TruncateCp932(text, 98);
    // With 95 digits the first pair ends at 97 and the second would reach 99, so 97 bytes stay.
    // With 96 the pair ends exactly at 98 and is kept. With 97 it would end at 99, so it goes as a
    // whole and the digits remain.
    const std::size_t expected = digits + 2 <= 98 ? digits + 2 : digits;
    EXPECT_EQ(cut, std::string_view(text).substr(0, expected));
  }
}

// The bounded conversion keeps what converting everything and cutting keeps.
TEST(Utf8ToCp932PrefixTest, EqualsWholeConversionCut) {
  const std::string kanji = "確";  // two CP932 bytes
  // Every text here must be well-formed UTF-8, since the loop below demands a whole conversion to
  // compare with. The runs of 96 and 97 digits place the next character just inside or across the
  // 98-byte limit.
  const std::vector<std::string> texts = {
      "",
      "1/319",
      std::string(200, '9'),
      std::string(97, '9') + kanji + "1",
      std::string(96, '9') + kanji + "1",
      std::string(97, '9') + "\U0001F600" + "12",  // "?" is one byte
      std::string(97, '9') + "\U000E0031\U000E0032" + "12",  // so is a tag character's
      "ｶﾀｶﾅ" + std::string(120, 'x'),
      "確率99%まで",
      [] {
        // All 128 ASCII codes, control characters and NUL included, so a conversion that stopped
        // at a NUL would come out short.
        std::string all;
        for (int c = 0; c < 128; ++c) all.push_back(static_cast<char>(c));
        return all;
      }(),
  };
  // One- and two-byte results alternate, 3 bytes a round and 240 in total. At limit 97, 32 rounds
  // fill 96 bytes and the next 確 doesn't fit; at 98 it just does.
  std::string repeated;
  for (int i = 0; i < 80; ++i) repeated += kanji + "\U0001F600";
  std::vector<std::string> cases = texts;
  cases.push_back(repeated);
  for (const std::string& text : cases) {
    // 0 must give an empty string, and 500 exceeds every conversion here, so nothing is cut. At
    // limit 1 a text that starts with 確 keeps nothing.
    for (const std::size_t maxBytes : {std::size_t{0}, std::size_t{1}, std::size_t{3},
                                       std::size_t{97}, std::size_t{98}, std::size_t{500}}) {
      SCOPED_TRACE(testing::Message() << text.substr(0, 12) << " / " << maxBytes);
      const std::optional<std::string> whole = Utf8ToCp932(text);
      // Has to be an ASSERT: it leaves the test on failure, before the lines below dereference
      // whole.
      ASSERT_TRUE(whole.has_value());
      EXPECT_EQ(Utf8ToCp932Prefix(text, maxBytes), std::string(TruncateCp932(*whole, maxBytes)));
      EXPECT_EQ(Utf16ToCp932Prefix(Utf8ToUtf16(text), maxBytes),
                std::string(TruncateCp932(*whole, maxBytes)))
          << "from UTF-16";
    }
  }
}

// A lone surrogate in what a read looks at is one character, "?", as in the whole conversion.
TEST(Utf16ToCp932PrefixTest, LoneSurrogatesAreOneCharacterEach) {
  // The low surrogate comes first on purpose. In the order D800 DC00 the two units would be a
  // valid pair, one character and one "?", instead of two.
  const std::u16string text = std::u16string(97, u'9') + char16_t{0xDC00} + char16_t{0xD800} + u"12";
  // The limits fall before, between and after the two surrogates.
  for (const std::size_t maxBytes : {std::size_t{97}, std::size_t{98}, std::size_t{99}}) {
    SCOPED_TRACE(maxBytes);
    // The copy into std::string is made within the same expression, while the temporary that
    // TruncateCp932 looks into still exists.
    EXPECT_EQ(Utf16ToCp932Prefix(text, maxBytes),
              std::string(TruncateCp932(Utf16ToCp932(text), maxBytes)));
  }
  // A fixed expectation, because the loop compares two conversions that could agree on the same
  // wrong answer.
  EXPECT_EQ(Utf16ToCp932Prefix(text, 99), std::string(97, '9') + "??");
}

// cp932 is empty when a malformed sequence lies within the part looked at. Beyond that part it
// goes unnoticed, so for such text the bounded conversion can succeed where the whole one refuses.
struct PrefixLookCase {
  const char* name;
  std::string utf8;
  std::optional<std::string> cp932;
};

void PrintTo(const PrefixLookCase& c, std::ostream* os) { *os << c.name; }

class Utf8ToCp932PrefixLookTest : public ::testing::TestWithParam<PrefixLookCase> {};

// With a limit of 3 bytes the conversion looks at the first four characters and no further.
TEST_P(Utf8ToCp932PrefixLookTest, LooksOnlyAtWhatCanBeKept) {
  const PrefixLookCase& c = GetParam();
  // A character takes at least one byte, so three can be kept at most and the fourth is the last
  // one examined. "1234\xFF" thus gives "123", while "123\xFF" is refused although "123" alone
  // would fill the limit.
  EXPECT_EQ(Utf8ToCp932Prefix(c.utf8, 3), c.cp932);
}

INSTANTIATE_TEST_SUITE_P(
    Codepage, Utf8ToCp932PrefixLookTest,
    ::testing::Values(PrefixLookCase{"BadByteAfterFourCharacters", "1234\xFF", "123"},
                      PrefixLookCase{"CutSequenceAfterFourCharacters", "確率99\xE7\xA2",
                                     "\x8a\x6d"},
                      PrefixLookCase{"BadByteAsFourthCharacter", "123\xFF", std::nullopt},
                      PrefixLookCase{"CutSequenceAtEnd", "1\xE7\xA2", std::nullopt},
                      PrefixLookCase{"Cp932BytesFirst", "\x8a\x6d", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Whatever bytes a field holds, the UTF-8 text is well-formed, with at most one character per
// byte.
TEST(Cp932ToUtf8Test, EveryBytePairGivesWellFormedUtf8) {
  // Counted rather than asserted pair by pair, so a broken conversion reports one number instead
  // of up to 65536 failures.
  int failures = 0;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string bytes = {static_cast<char>(first), static_cast<char>(second)};
      const std::string utf8 = Cp932ToUtf8(bytes);
      // Six bytes are two characters of three bytes each, as when 82 FD becomes two U+FFFD. An
      // empty result would mean that input vanished without a replacement.
      if (!IsValidUtf8(utf8) || utf8.empty() || utf8.size() > 6) ++failures;
    }
  }
  EXPECT_EQ(failures, 0);
}

struct Utf16Case {
  const char* name;
  std::u16string utf16;
  std::string utf8;   // Utf16ToUtf8(utf16)
  std::string cp932;  // Utf16ToCp932(utf16)
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }

class Utf16Test : public ::testing::TestWithParam<Utf16Case> {};

// UTF-16 converts as its UTF-8 would; a lone surrogate is no character: U+FFFD in UTF-8, "?" in
// CP932. Well-formed UTF-16 comes back from both.
TEST_P(Utf16Test, ConvertsAsItsUtf8) {
  const Utf16Case& c = GetParam();
  EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  EXPECT_EQ(Utf16ToCp932(c.utf16), c.cp932);
  // U+FFFD in the expected text marks a row whose lone surrogate was lost, so the way back can't
  // restore it. A row with a genuine U+FFFD in its input would skip the return check too.
  if (c.utf8.find("\uFFFD") == std::string::npos) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codepage, Utf16Test,
    ::testing::Values(
        Utf16Case{"Empty", u"", "", ""},
        Utf16Case{"Ascii", u"1/319 .5e2", "1/319 .5e2", "1/319 .5e2"},
        Utf16Case{"UnreachableText", u"確率99%まで", "確率99%まで",
                  "\x8a\x6d\x97\xa6"
                  "99%\x82\xdc\x82\xc5"},
        Utf16Case{"HalfWidthKatakana", u"ｶﾀｶﾅ", "ｶﾀｶﾅ", "\xb6\xc0\xb6\xc5"},
        // 😀 and 𠀋: a surrogate pair each, no CP932 form.
        Utf16Case{"SurrogatePairs", u"1\U0001F600\U0002000B", "1\U0001F600\U0002000B", "1??"},
        Utf16Case{"LoneHighSurrogate", std::u16string{u'1', 0xD83D, u'2'}, "1\uFFFD2", "1?2"},
        Utf16Case{"LoneLowSurrogate", std::u16string{0xDE00, u'2'}, "\uFFFD2", "?2"},
        Utf16Case{"HighSurrogateAtEnd", std::u16string{u'1', 0xD83D}, "1\uFFFD", "1?"},
        Utf16Case{"SwappedPair", std::u16string{0xDE00, 0xD83D}, "\uFFFD\uFFFD", "??"}),
    [](const auto& row) { return std::string(row.param.name); });

// Kept, a lone surrogate is its own three-byte form, which no check takes for UTF-8.
TEST(Utf16ToUtf8Test, KeepsLoneSurrogatesWhenAsked) {
  const std::u16string text{u'1', char16_t{0xD800}, u'2', char16_t{0xDFFF}};
  const std::string kept = Utf16ToUtf8(text, LoneSurrogate::kKeep);
  // D800 becomes ED A0 80 and DFFF becomes ED BF BF, the ordinary three-byte pattern applied to
  // the unit's value.
  EXPECT_EQ(kept, "1\xED\xA0\x80" "2\xED\xBF\xBF");
  EXPECT_FALSE(IsValidUtf8(kept));
  // Keeping concerns lone units alone: a proper pair still becomes one four-byte sequence, not two
  // three-byte ones.
  EXPECT_EQ(Utf16ToUtf8(u"1\U0001F600", LoneSurrogate::kKeep), "1\U0001F600");
}

// Unlike the conversion to CP932, this one doesn't refuse ill-formed UTF-8, so the expected value
// is no optional.
struct Utf8ToUtf16Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

void PrintTo(const Utf8ToUtf16Case& c, std::ostream* os) { *os << c.name; }

class Utf8ToUtf16Test : public ::testing::TestWithParam<Utf8ToUtf16Case> {};

// Each byte that starts no well-formed sequence is one U+FFFD; what follows it is kept.
TEST_P(Utf8ToUtf16Test, ReplacesBadBytes) {
  EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// Replacement goes byte by byte, not by sequence: the encoded surrogate ED A0 80 gives three
// U+FFFD, and the cut E7 A2 gives two before the "1" that follows.
INSTANTIATE_TEST_SUITE_P(
    Codepage, Utf8ToUtf16Test,
    ::testing::Values(Utf8ToUtf16Case{"StrayContinuation", "1\x80" "2", u"1\uFFFD2"},
                      Utf8ToUtf16Case{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      Utf8ToUtf16Case{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      Utf8ToUtf16Case{"CutSequence", "\xE7\xA2" "1", u"\uFFFD\uFFFD1"},
                      Utf8ToUtf16Case{"FourBytes", "\xF0\x9F\x98\x80", u"\U0001F600"}),
    [](const auto& row) { return std::string(row.param.name); });

// CP932 to UTF-16 gives what its UTF-8 gives, the replacement of bad bytes included.
TEST(Cp932ToUtf16Test, EqualsItsUtf8) {
  for (const std::string& cp932 : {std::string("\x82\x6c\x80"), std::string("\x8a\x6d\x97\xa6"),
                                  std::string("\x81"), std::string("a\xFF\xFD")}) {
    SCOPED_TRACE(cp932);
    EXPECT_EQ(Cp932ToUtf16(cp932), Utf8ToUtf16(Cp932ToUtf8(cp932)));
  }
  // Pins the actual units, since the loop would also pass if both routes made the same mistake.
  EXPECT_EQ(Cp932ToUtf16("\x82\x6c\x80"), u"Ｍ\uFFFD");
}

// Conversions keep one descriptor per thread; threads must not disturb each other.
TEST(CodepageThreadsTest, ConvertsConcurrently) {
  std::vector<std::thread> threads;
  // Sized before any thread starts and not resized later, so the elements stay in place. Each
  // thread writes its own element, which needs no lock.
  std::vector<int> failures(4, 0);
  for (std::size_t t = 0; t < failures.size(); ++t) {
    // t is captured by value because the loop changes it while earlier threads are still running.
    threads.emplace_back([&failures, t] {
      for (int i = 0; i < 2000; ++i) {
        // Both directions run in each round, so a thread switches between them while the others do
        // the same. The emoji adds the "?" replacement to the path under load.
        if (Utf8ToCp932("確率99%まで\U0001F600") !=
                "\x8a\x6d\x97\xa6"
                "99%\x82\xdc\x82\xc5?" ||
            Cp932ToUtf8("\x82\x6c\x80") != "Ｍ\uFFFD") {
          ++failures[t];
        }
      }
    });
  }
  // Joining comes before the counts are read, which makes the threads' writes visible here. It is
  // also required before the vector goes away, as destroying a joinable std::thread terminates the
  // program.
  for (std::thread& thread : threads) thread.join();
  for (const int count : failures) EXPECT_EQ(count, 0);
}

}  // namespace
