#include "platform/dialog_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "res/resource.h"

namespace {

const DialogTemplate& Calculator() { return *FindDialogTemplate(IDD_CALCULATOR); }

// The index of the control `id` in `plan`.
std::size_t IndexOf(const DialogPlan& plan, int id) {
  for (std::size_t i = 0; i < plan.controls.size(); ++i) {
    if (plan.controls[i].item->id == id) return i;
  }
  ADD_FAILURE() << "no control " << id;
  return 0;
}

TEST(DialogPlanTest, PlacesTheControlsWithTheSystemsRounding) {
  // 89 * 6 / 4 = 133.5 and 103 * 12 / 8 = 154.5: MulDiv rounds both up, where truncating
  // would place the button a pixel up and to the left.
  const DialogPlan plan = PlanDialog(Calculator(), {6, 12});
  EXPECT_EQ(plan.controls[IndexOf(plan, IDOK)].rect, (PixelRect{134, 155, 75, 24}));
  EXPECT_EQ(plan.width, MulDiv(Calculator().cx, 6, 4));
  EXPECT_EQ(plan.height, MulDiv(Calculator().cy, 12, 8));
}

TEST(DialogPlanTest, CalculatorFocusAndDefaultButton) {
  const DialogPlan plan = PlanDialog(Calculator(), {6, 12});
  const std::vector<std::size_t> tabOrder = {
      IndexOf(plan, IDOK), IndexOf(plan, IDC_NUMERATOR), IndexOf(plan, IDC_DENOMINATOR),
      IndexOf(plan, IDC_REPETITIONS), IndexOf(plan, IDC_WIN_PERCENT)};
  EXPECT_EQ(plan.tabOrder, tabOrder);
  EXPECT_EQ(plan.firstFocus, std::optional(IndexOf(plan, IDOK)));
  EXPECT_EQ(plan.defaultButton, std::optional(IndexOf(plan, IDOK)));
  EXPECT_EQ(plan.defaultCommand, IDOK);
  for (const DialogControlPlan& control : plan.controls) {
    EXPECT_EQ(control.takesFocus, control.item->controlClass != ControlClass::kStatic);
  }
}

TEST(DialogPlanTest, CalculatorReaderLabels) {
  const DialogPlan plan = PlanDialog(Calculator(), {6, 12});
  // The line "分子 … 分母" stands over both probability fields: each has a label of its own.
  for (const int id : {IDC_NUMERATOR, IDC_DENOMINATOR}) {
    const DialogControlPlan& field = plan.controls[IndexOf(plan, id)];
    EXPECT_TRUE(field.readerLabel) << id;
    EXPECT_EQ(field.label, std::nullopt) << id;
  }
  const DialogControlPlan& draws = plan.controls[IndexOf(plan, IDC_REPETITIONS)];
  ASSERT_TRUE(draws.label.has_value());
  EXPECT_EQ(plan.controls[*draws.label].item->text, "繰返し回数");
  EXPECT_FALSE(draws.readerLabel);
  const DialogControlPlan& enter = plan.controls[IndexOf(plan, IDOK)];
  EXPECT_EQ(enter.accessibleName, "enter");
  EXPECT_EQ(enter.accessibleDescription, "計算する");
  EXPECT_EQ(enter.label, std::nullopt);
  EXPECT_FALSE(enter.readerLabel);
}

// A small dialog of its own: access keys of statics, an icon, a hidden first tab stop, two
// groups and a default push button that is not IDOK.
constexpr int kIdFirst = 10;
constexpr int kIdSecond = 11;
constexpr int kIdGo = 12;
constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;
constexpr DialogItemTemplate kItems[] = {
    {ControlClass::kStatic, IDC_STATIC, "&Name", 0, 0, 0, 20, 8, kVisible},
    {ControlClass::kEdit, kIdFirst, "", 0, 0, 10, 20, 12, WS_CHILD | WS_TABSTOP},
    {ControlClass::kStatic, IDC_STATIC, "A&&B", 0, 0, 20, 20, 8, kVisible | WS_GROUP},
    {ControlClass::kStatic, IDC_STATIC, "&As is", 0, 0, 30, 20, 8, kVisible | SS_NOPREFIX},
    {ControlClass::kEdit, kIdSecond, "", 0, 0, 40, 20, 12, kVisible | WS_TABSTOP},
    {ControlClass::kButton, kIdGo, "&Go", 0, 0, 60, 20, 12,
     kVisible | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    {ControlClass::kStatic, IDC_STATIC, "&Last", 0, 0, 80, 20, 8, kVisible},
    {ControlClass::kStatic, IDC_STATIC, "", 1, 30, 0, 10, 10, kVisible | SS_ICON},
};
constexpr DialogTemplate kSmall = {.id = 1,
                                   .caption = "",
                                   .x = 0,
                                   .y = 0,
                                   .cx = 60,
                                   .cy = 90,
                                   .style = 0,
                                   .exStyle = 0,
                                   .font = {},
                                   .items = kItems,
                                   .accessibleTexts = {}};

TEST(DialogPlanTest, AccessKeysOfStatics) {
  const DialogPlan plan = PlanDialog(kSmall, {8, 16});
  // "&Name" goes to the next tab stop, hidden or not; "&&" makes no key; SS_NOPREFIX keeps
  // the text as it is; a key with no tab stop after it is shown without its mark.
  EXPECT_EQ(plan.controls[0].accessKeyTarget, std::optional<std::size_t>(1));
  EXPECT_EQ(plan.controls[0].shownText, "&Name");
  EXPECT_EQ(plan.controls[2].accessKeyTarget, std::nullopt);
  EXPECT_EQ(plan.controls[2].shownText, "A&B");
  EXPECT_EQ(plan.controls[3].accessKeyTarget, std::nullopt);
  EXPECT_EQ(plan.controls[3].shownText, "&As is");
  EXPECT_EQ(plan.controls[6].accessKeyTarget, std::nullopt);
  EXPECT_EQ(plan.controls[6].shownText, "Last");
}

TEST(DialogPlanTest, FocusGroupsAndIcon) {
  const DialogPlan plan = PlanDialog(kSmall, {8, 16});
  EXPECT_EQ(plan.tabOrder, (std::vector<std::size_t>{1, 4, 5}));
  // The first tab stop is hidden: the focus starts at the next.
  EXPECT_EQ(plan.firstFocus, std::optional<std::size_t>(4));
  EXPECT_EQ(plan.defaultButton, std::optional<std::size_t>(5));
  EXPECT_EQ(plan.defaultCommand, kIdGo);
  EXPECT_EQ(GroupOf(plan, 0).first, 0u);
  EXPECT_EQ(GroupOf(plan, 1).end, 2u);
  EXPECT_EQ(GroupOf(plan, 4).first, 2u);
  EXPECT_EQ(GroupOf(plan, 4).end, 5u);
  EXPECT_EQ(GroupOf(plan, 7).first, 5u);
  EXPECT_EQ(GroupOf(plan, 7).end, 8u);
  // An icon static takes the standard icon size, whatever the template says.
  EXPECT_EQ(plan.controls[7].rect,
            (PixelRect{60, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}));
}

struct SplitCase {
  const char* name;
  std::string text;
  std::string shown;
  std::optional<std::size_t> keyAt;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitAccessKeyTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitAccessKeyTest, ShowsTheTextAndFindsTheKey) {
  const SplitCase& c = GetParam();
  const AccessKeyText split = SplitAccessKey(c.text);
  EXPECT_EQ(split.shown, c.shown);
  EXPECT_EQ(split.keyAt, c.keyAt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitAccessKeyTest,
    testing::Values(SplitCase{"first", "&Close", "Close", 0},
                    // Counted in UTF-16 units of the shown text.
                    SplitCase{"after_japanese", "当選計画(&P)...", "当選計画(P)...", 5},
                    SplitCase{"after_a_pair", "\U0001F600&x", "\U0001F600x", 2},
                    SplitCase{"ampersand", "A&&B", "A&B", std::nullopt},
                    SplitCase{"first_key_counts", "&a&b", "ab", 0},
                    SplitCase{"trailing_mark", "x&", "x&", std::nullopt},
                    SplitCase{"none", "enter", "enter", std::nullopt}),
    testing::PrintToStringParamName());

}  // namespace
