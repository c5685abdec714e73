#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "res/resource.h"
#include "ui/varnodel_dlg.h"

// What of the calculator's dialogs the behaviour tables (tests/contract/behaviour) do not
// say, on the headless backend: the whole system menu with the states of its standard entries,
// and what the planner's curve draws.

namespace {

using headless::RunningDialog;

class HeadlessTest : public testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  void TearDown() override { headless::Reset(); }

  // Runs the calculator with `step`; returns what DoModal returned.
  static INT_PTR RunCalculator(std::function<void(RunningDialog&)> step) {
    headless::OnNextDialog(std::move(step));
    CVarnodelDlg dlg;
    return dlg.DoModal();
  }
};

void TypeRequest(RunningDialog& calculator, const char* numerator, const char* denominator,
                 const char* draws) {
  calculator.Type(IDC_NUMERATOR, numerator);
  calculator.Type(IDC_DENOMINATOR, denominator);
  calculator.Type(IDC_REPETITIONS, draws);
}

// Opens the planner from the calculator's system menu and runs `step` on it.
void OpenPlanner(RunningDialog& calculator, std::function<void(RunningDialog&)> step) {
  headless::OnNextDialog(std::move(step));
  headless::OnNextMenu(
      [](const std::vector<headless::ShownMenuEntry>&) { return UINT{ID_SYS_PLANNER}; });
  calculator.Press(DialogKey::kAltSpace);
}

TEST_F(HeadlessTest, SystemMenuHoldsTheStandardEntriesThenThePlannerAndTheAboutBox) {
  RunCalculator([](RunningDialog& calculator) {
    calculator.Press(DialogKey::kAltSpace);
    const std::vector<headless::ShownMenuEntry>& menu = headless::LastMenu();
    std::vector<UINT> commands;
    for (const headless::ShownMenuEntry& entry : menu) commands.push_back(entry.command);
    EXPECT_EQ(commands,
              (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0,
                                 SC_CLOSE, 0, ID_SYS_PLANNER, ID_SYS_INFER, 0, ID_SYS_ABOUT}));
    EXPECT_EQ(menu[6].text, "閉じる(&C)\tAlt+F4");
    // What the window can do now: no restore, no size, no maximise; minimise and close.
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_FALSE(menu[2].enabled);
    EXPECT_TRUE(menu[3].enabled);
    EXPECT_FALSE(menu[4].enabled);
  });
}

// The curve is drawn on opening and again after each computation.
TEST_F(HeadlessTest, PlannerDrawsItsCurveAgainAfterEnter) {
  bool opened = false;
  RunCalculator([&](RunningDialog& calculator) {
    TypeRequest(calculator, "1", "319", "1000");
    OpenPlanner(calculator, [&](RunningDialog& planner) {
      opened = true;
      const std::size_t drawn = planner.DrawCount(IDC_PLAN_CURVE);
      EXPECT_GT(drawn, 0u) << "the curve was not drawn";
      planner.Type(IDC_PLAN_WINS, "2");
      planner.Press(DialogKey::kEnter);
      EXPECT_GT(planner.DrawCount(IDC_PLAN_CURVE), drawn) << "the curve was not drawn again";
    });
  });
  EXPECT_TRUE(opened);
}

// With a guaranteed top win the 99.9 % point comes before the 90 draws: the curve says where
// they lie, and its legend names the targets.
TEST_F(HeadlessTest, PlannerCurveSaysWhereDrawsPastItLie) {
  RunCalculator([&](RunningDialog& calculator) {
    TypeRequest(calculator, "3", "500", "90");
    OpenPlanner(calculator, [&](RunningDialog& planner) {
      planner.Type(IDC_PLAN_PITY, "90");
      planner.Type(IDC_PLAN_SOFT_PITY, "74");
      planner.Type(IDC_PLAN_SOFT_STEP, "6");
      planner.Type(IDC_PLAN_FEATURED, "50");
      planner.Type(IDC_PLAN_TARGET, "100");
      planner.Click(IDC_PLAN_GUARANTEED);
      ASSERT_EQ(planner.Text(IDC_PLAN_EXPECTED_DRAWS), "62.30");
      const std::vector<std::string> drawn = planner.DrawnTexts(IDC_PLAN_CURVE);
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), "90.00回は右の外"), drawn.end());
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), "目安の確率"), drawn.end()) << "the legend";
    });
  });
}

}  // namespace
