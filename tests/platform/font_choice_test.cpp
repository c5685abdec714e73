/*
 * Checks which font family is chosen for a face that a dialog template names. The choice works on
 * lists of names passed in, so the cases run the same on a machine with none of these fonts. Each
 * case gives the requested face, the installed families and those that support Japanese, and
 * expects one family name or an empty string when nothing suits.
 */
#include "platform/qt/font_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct FontCase {
  std::string name;
  std::string face;
  std::vector<std::string> installed;
  std::vector<std::string> japanese;
  std::string expected;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontChoiceTest : public testing::TestWithParam<FontCase> {};

TEST_P(FontChoiceTest, PicksTheFaceOrItsFirstInstalledSubstitute) {
  const FontCase& c = GetParam();
  EXPECT_EQ(ChooseFontFamily(c.face, c.installed, c.japanese), c.expected);
}

// This name is spelled with full-width letters and an ideographic space or plain space exactly as
// typed, so it must stay byte for byte the same as the face looked up.
const std::string kMincho = "ＭＳ Ｐ明朝";
const std::string kGothic = "MS UI Gothic";

// The order of preference is the face itself, its named substitutes in their fixed order, then a
// Japanese family of the same style. In mincho_first_substitute the installed list starts with
// Noto Serif CJK JP, yet IPAPMincho wins. A match that ignores case returns the installed
// spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontChoiceTest,
    testing::Values(
        FontCase{"face_itself", kMincho, {"DejaVu Sans", kMincho, "IPAPMincho"}, {}, kMincho},
        FontCase{"mincho_first_substitute",
                 kMincho,
                 {"Noto Serif CJK JP", "IPAPMincho", "IPAPGothic"},
                 {},
                 "IPAPMincho"},
        FontCase{"mincho_second_substitute",
                 kMincho,
                 {"IPAPGothic", "Noto Serif CJK JP"},
                 {"IPAPGothic", "Noto Serif CJK JP"},
                 "Noto Serif CJK JP"},
        FontCase{"mincho_any_japanese_serif",
                 kMincho,
                 {"IPAGothic", "IPAMincho"},
                 {"IPAGothic", "IPAMincho"},
                 "IPAMincho"},
        FontCase{"mincho_no_japanese_serif", kMincho, {"IPAGothic"}, {"IPAGothic"}, ""},
        FontCase{"gothic_first_substitute",
                 kGothic,
                 {"Noto Sans CJK JP", "IPAPGothic"},
                 {},
                 "IPAPGothic"},
        FontCase{"gothic_second_substitute",
                 kGothic,
                 {"Noto Sans CJK JP"},
                 {"Noto Sans CJK JP"},
                 "Noto Sans CJK JP"},
        FontCase{"gothic_any_japanese_sans",
                 kGothic,
                 {"IPAMincho", "VL Gothic"},
                 {"IPAMincho", "VL Gothic"},
                 "VL Gothic"},
        FontCase{"names_ignore_ascii_case", kMincho, {"ipapmincho"}, {}, "ipapmincho"},
        FontCase{"face_without_substitutes", "Tahoma", {"IPAPMincho"}, {"IPAPMincho"}, ""}),
    testing::PrintToStringParamName());

}  // namespace
