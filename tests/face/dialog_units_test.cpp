/*
 * Checks the arithmetic that turns dialog units into pixels, step by step. MulDiv gives the
 * rounded quotient, BaseUnitsFromMetrics divides the measured width of the 52 letters and passes
 * the height through, and MapDialogRect scales a rectangle by those base units. The tests share no
 * state.
 */
#include "platform/dialog_units.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct MulDivCase {
  std::string name;
  int number;
  int numerator;
  int denominator;
  int expected;
};

void PrintTo(const MulDivCase& c, std::ostream* os) { *os << c.name; }

class MulDivTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalfAwayFromZero) {
  const MulDivCase& c = GetParam();
  EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected);
}

// The no_overflow row needs a product wider than 32 bits: 2000000000 * 2 is 4000000000, past
// INT_MAX, though the quotient fits. A zero denominator is answered with -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivTest,
    testing::Values(MulDivCase{"exact", 146, 10, 4, 365},
                    MulDivCase{"above_half_rounds_up", 126, 17, 8, 268},  // 267.75
                    MulDivCase{"below_half_rounds_down", 5, 9, 4, 11},    // 11.25
                    MulDivCase{"exactly_half", 1, 10, 4, 3},              // 2.5 -> 3
                    MulDivCase{"negative_half", -1, 10, 4, -3},           // -2.5 -> -3
                    MulDivCase{"negative_denominator", 5, 1, -2, -3},     // -2.5 -> -3
                    MulDivCase{"no_overflow", 2000000000, 2, 4, 1000000000},
                    MulDivCase{"zero_denominator", 5, 1, 0, -1}),
    testing::PrintToStringParamName());

TEST(DialogUnitsTest, BaseWidthIsTheRoundedAverageLetterWidth) {
  // 52 letters of 520 px: 10 px each; 545 px: 10.48 -> 10; 546 px: 10.5 -> 11.
  EXPECT_EQ(BaseUnitsFromMetrics(520, 16), (DialogBaseUnits{10, 16}));
  EXPECT_EQ(BaseUnitsFromMetrics(545, 16), (DialogBaseUnits{10, 16}));
  EXPECT_EQ(BaseUnitsFromMetrics(546, 17), (DialogBaseUnits{11, 17}));
}

TEST(DialogUnitsTest, MapsEachValueOnItsOwn) {
  // A quarter of the base width across, an eighth of the base height down.
  EXPECT_EQ(MapDialogRect({10, 18}, 89, 103, 50, 16), (PixelRect{223, 232, 125, 36}));
  // 11 * 6 / 4 is 16.5 -> 17 and 17 * 12 / 8 is 25.5 -> 26, so both halves go up.
  EXPECT_EQ(MapDialogRect({6, 12}, 11, 17, 20, 20), (PixelRect{17, 26, 30, 30}));
}

}  // namespace
