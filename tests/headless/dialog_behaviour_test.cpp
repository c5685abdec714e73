#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/planner.h"
#include "platform/headless/headless.h"
#include "res/resource.h"
#include "ui/varnodel_dlg.h"

// The calculator, the About box and the planner as a person uses them, on the headless
// backend: keys, clicks and the system menu through the face's dialog manager.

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
                 const char* draws, const char* percent) {
  calculator.Type(IDC_NUMERATOR, numerator);
  calculator.Type(IDC_DENOMINATOR, denominator);
  calculator.Type(IDC_REPETITIONS, draws);
  calculator.Type(IDC_WIN_PERCENT, percent);
}

// Chooses the entry `command` from the next menu to open.
void ChooseNext(UINT command) {
  headless::OnNextMenu([command](const std::vector<headless::ShownMenuEntry>&) { return command; });
}

TEST_F(HeadlessTest, RoadOfOneRequestFromTheKeyboard) {
  RunCalculator([](RunningDialog& calculator) {
    EXPECT_EQ(calculator.Caption(), "Varnodel");
    EXPECT_EQ(calculator.FocusId(), std::optional(IDOK)) << "the focus starts on enter";
    calculator.Press(DialogKey::kTab);
    EXPECT_EQ(calculator.FocusId(), std::optional(IDC_NUMERATOR));
    TypeRequest(calculator, "1", "319", "319", "");
    calculator.Press(DialogKey::kEnter);
    EXPECT_EQ(calculator.Text(IDC_WIN_PERCENT), "63.27");
    EXPECT_EQ(calculator.FocusId(), std::optional(IDC_WIN_PERCENT)) << "the focus stays";
    EXPECT_FALSE(calculator.Ended()) << "Enter never ends the calculator";
  });
}

// Enter computes from wherever the focus is, and each result goes into its one field.
struct EnterCase {
  const char* name;
  int focus;
  const char* draws;
  const char* percent;
  int field;
  const char* result;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class HeadlessEnterTest : public HeadlessTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(HeadlessEnterTest, WritesTheOneResult) {
  const EnterCase& c = GetParam();
  RunCalculator([&](RunningDialog& calculator) {
    TypeRequest(calculator, "1", "319", c.draws, c.percent);
    if (c.focus == IDOK) {
      // From the last field round to "enter".
      calculator.Press(DialogKey::kTab);
      ASSERT_EQ(calculator.FocusId(), std::optional(IDOK));
    } else {
      calculator.Type(c.focus, calculator.Text(c.focus));
    }
    calculator.Press(DialogKey::kEnter);
    EXPECT_EQ(calculator.Text(c.field), c.result);
    // A second press gives the same: the message is no number of draws.
    calculator.Press(DialogKey::kEnter);
    EXPECT_EQ(calculator.Text(c.field), c.result);
    EXPECT_FALSE(calculator.Ended());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, HeadlessEnterTest,
    testing::Values(
        EnterCase{"FromEnter", IDOK, "319", "", IDC_WIN_PERCENT, "63.27"},
        EnterCase{"FromTheNumerator", IDC_NUMERATOR, "319", "", IDC_WIN_PERCENT, "63.27"},
        EnterCase{"Inverse", IDC_WIN_PERCENT, "", "50", IDC_REPETITIONS, "220.77"},
        EnterCase{"Unreachable", IDC_DENOMINATOR, "", "100", IDC_REPETITIONS, "確率99%まで"}),
    testing::PrintToStringParamName());

TEST_F(HeadlessTest, UndoBringsBackTheOverwrittenPercentage) {
  RunCalculator([](RunningDialog& calculator) {
    TypeRequest(calculator, "1", "319", "319", "12.5");
    calculator.Press(DialogKey::kEnter);
    ASSERT_EQ(calculator.Text(IDC_WIN_PERCENT), "63.27");
    calculator.Undo();
    EXPECT_EQ(calculator.Text(IDC_WIN_PERCENT), "12.5");
    calculator.Undo();
    EXPECT_EQ(calculator.Text(IDC_WIN_PERCENT), "12.5") << "one step only";
  });
}

TEST_F(HeadlessTest, AClickOnATextKeepsTheFocus) {
  RunCalculator([](RunningDialog& calculator) {
    TypeRequest(calculator, "1", "319", "319", "");
    calculator.Click(IDC_STATIC);
    EXPECT_EQ(calculator.FocusId(), std::optional(IDC_WIN_PERCENT));
    calculator.Press(DialogKey::kEnter);
    EXPECT_EQ(calculator.Text(IDC_WIN_PERCENT), "63.27");
  });
}

// Every way to close the calculator cancels it.
struct CloseCase {
  const char* name;
  std::function<void(RunningDialog&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class HeadlessCloseTest : public HeadlessTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(HeadlessCloseTest, EndsWithIdCancel) {
  const CloseCase& c = GetParam();
  bool ended = false;
  const INT_PTR result = RunCalculator([&](RunningDialog& calculator) {
    c.close(calculator);
    ended = calculator.Ended();
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, HeadlessCloseTest,
    testing::Values(CloseCase{"Escape", [](RunningDialog& d) { d.Press(DialogKey::kEscape); }},
                    CloseCase{"AltF4", [](RunningDialog& d) { d.Press(DialogKey::kAltF4); }},
                    CloseCase{"CloseButton", [](RunningDialog& d) { d.Close(); }},
                    CloseCase{"SystemMenuClose",
                              [](RunningDialog& d) {
                                ChooseNext(SC_CLOSE);
                                d.Press(DialogKey::kAltSpace);
                              }}),
    testing::PrintToStringParamName());

TEST_F(HeadlessTest, SystemMenuHoldsTheStandardEntriesThenThePlannerAndTheAboutBox) {
  RunCalculator([](RunningDialog& calculator) {
    calculator.Press(DialogKey::kAltSpace);
    const std::vector<headless::ShownMenuEntry>& menu = headless::LastMenu();
    std::vector<std::string> texts;
    std::vector<UINT> commands;
    for (const headless::ShownMenuEntry& entry : menu) {
      texts.push_back(entry.text);
      commands.push_back(entry.command);
    }
    EXPECT_EQ(commands, (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE,
                                           0, SC_CLOSE, 0, ID_SYS_PLANNER, ID_SYS_INFER, 0,
                                           ID_SYS_ABOUT}));
    EXPECT_EQ(texts.back(), "バージョン情報 Varnodel(&A)...");
    EXPECT_EQ(texts[texts.size() - 4], "当選計画(&P)...");
    EXPECT_EQ(texts[texts.size() - 3], "設定判別(&I)...");
    EXPECT_EQ(texts[6], "閉じる(&C)\tAlt+F4");
    // What the window can do now: no restore, no size, no maximise; minimise and close.
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_TRUE(menu[3].enabled);
    EXPECT_FALSE(menu[4].enabled);
  });
}

// The system menu opens from the keyboard and the mouse, except where a field has its own.
struct MenuCase {
  const char* name;
  std::function<void(RunningDialog&)> open;
  bool opens;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class HeadlessMenuTest : public HeadlessTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(HeadlessMenuTest, OpensTheSystemMenu) {
  const MenuCase& c = GetParam();
  RunCalculator([&](RunningDialog& calculator) {
    c.open(calculator);
    EXPECT_EQ(!headless::LastMenu().empty(), c.opens);
    EXPECT_FALSE(calculator.Ended());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, HeadlessMenuTest,
    testing::Values(MenuCase{"AltSpaceInAField",
                             [](RunningDialog& d) {
                               d.Type(IDC_NUMERATOR, "1");
                               d.Press(DialogKey::kAltSpace);
                             },
                             true},
                    MenuCase{"MenuKeyOnTheButton",
                             [](RunningDialog& d) { d.Press(DialogKey::kContextMenu); }, true},
                    MenuCase{"RightClickOnTheBackground",
                             [](RunningDialog& d) { d.RightClickBackground(); }, true},
                    MenuCase{"MenuKeyInAFieldIsTheFields",
                             [](RunningDialog& d) {
                               d.Type(IDC_NUMERATOR, "1");
                               d.Press(DialogKey::kContextMenu);
                             },
                             false}),
    testing::PrintToStringParamName());

// The About box from the system menu, closed each way; the calculator keeps its fields.
struct AboutCase {
  const char* name;
  DialogKey key;
  int result;
};

void PrintTo(const AboutCase& c, std::ostream* os) { *os << c.name; }

class HeadlessAboutTest : public HeadlessTest, public testing::WithParamInterface<AboutCase> {};

TEST_P(HeadlessAboutTest, OpensFromTheSystemMenuAndCloses) {
  const AboutCase& c = GetParam();
  bool opened = false;
  RunCalculator([&](RunningDialog& calculator) {
    TypeRequest(calculator, "1", "319", "319", "");
    headless::OnNextDialog([&](RunningDialog& about) {
      opened = true;
      EXPECT_EQ(about.TemplateId(), IDD_ABOUT_BOX);
      EXPECT_EQ(about.Caption(), "バージョン情報 Varnodel");
      EXPECT_EQ(about.FocusId(), std::optional(IDOK));
      about.Press(c.key);
      EXPECT_TRUE(about.Ended());
      EXPECT_EQ(about.Result(), c.result);
    });
    ChooseNext(ID_SYS_ABOUT);
    calculator.Press(DialogKey::kAltSpace);
    EXPECT_FALSE(calculator.Ended());
    EXPECT_EQ(calculator.Text(IDC_REPETITIONS), "319");
    EXPECT_EQ(calculator.FocusId(), std::optional(IDC_WIN_PERCENT));
  });
  EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(About, HeadlessAboutTest,
                         testing::Values(AboutCase{"Escape", DialogKey::kEscape, IDCANCEL},
                                         AboutCase{"Enter", DialogKey::kEnter, IDOK}),
                         testing::PrintToStringParamName());

TEST_F(HeadlessTest, PlannerOpensWithTheCalculatorsRequestComputesAndCloses) {
  bool opened = false;
  RunCalculator([&](RunningDialog& calculator) {
    TypeRequest(calculator, "1", "319", "1000", "");
    headless::OnNextDialog([&](RunningDialog& planner) {
      opened = true;
      EXPECT_EQ(planner.TemplateId(), IDD_PLANNER);
      EXPECT_EQ(planner.Caption(), "当選計画 Varnodel");
      EXPECT_EQ(planner.Text(IDC_PLAN_CHANCE), "1／319");
      EXPECT_EQ(planner.Text(IDC_PLAN_DRAWS), "1000");
      EXPECT_EQ(planner.FocusId(), std::optional(IDC_PLAN_WINS));
      EXPECT_EQ(planner.Text(IDC_PLAN_TARGET_FIRST + 2 * 4 + 1), "220.77");
      const std::size_t drawn = planner.DrawCount(IDC_PLAN_CURVE);
      EXPECT_GT(drawn, 0u) << "the curve was not drawn";
      planner.Type(IDC_PLAN_WINS, "2");
      planner.Press(DialogKey::kEnter);
      EXPECT_FALSE(planner.Ended()) << "Enter closed the planner";
      EXPECT_EQ(planner.Text(IDC_PLAN_PERCENT), PlanChance(1, 319, 1000, {2, {}, {}}).percent);
      EXPECT_GT(planner.DrawCount(IDC_PLAN_CURVE), drawn) << "the curve was not drawn again";
      planner.Click(IDCANCEL);
      EXPECT_TRUE(planner.Ended()) << "閉じる closes it";
    });
    ChooseNext(ID_SYS_PLANNER);
    calculator.Press(DialogKey::kAltSpace);
    EXPECT_FALSE(calculator.Ended());
  });
  EXPECT_TRUE(opened);
}

// Opens the planner from the calculator's system menu and runs `step` on it.
void OpenPlanner(RunningDialog& calculator, std::function<void(RunningDialog&)> step) {
  headless::OnNextDialog(std::move(step));
  ChooseNext(ID_SYS_PLANNER);
  calculator.Press(DialogKey::kAltSpace);
}

// A field that cannot be read is named in the message line, and no figure shows; once it is
// mended the figures come back and the line is empty.
TEST_F(HeadlessTest, PlannerNamesTheFieldItCannotRead) {
  const struct {
    const char* name;
    int field;
    const char* text;
    const char* message;
  } cases[] = {
      {"wins", IDC_PLAN_WINS, "abc", "「少なくとも」は 1 から 100000 までの整数で入れてください"},
      {"pity", IDC_PLAN_PITY, "2.5", "「天井」は 1 以上の整数の回数で入れてください（2^53 まで）"},
      {"current", IDC_PLAN_CURRENT, "x",
       "「前回の当選から」は 0 以上の整数の回数で入れてください"},
      {"featured", IDC_PLAN_FEATURED, "150",
       "「ピックアップ率」は 0 から 100 までの％で入れてください"},
      {"soft pity without its step", IDC_PLAN_SOFT_PITY, "74",
       "「確率上昇」には回数と上昇幅（ポイント）の両方を入れてください"},
      {"cost", IDC_PLAN_COST, "-1", "「1回の費用」は 0 以上の数で入れてください"},
      {"chance above 1, one win", IDC_PLAN_NUMERATOR, "400",
       "1回の確率が 0 から 1 の間にないため、数にならない値（nan・inf）があります"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunCalculator([&](RunningDialog& calculator) {
      TypeRequest(calculator, "1", "1", "1000", "");
      OpenPlanner(calculator, [&](RunningDialog& planner) {
        planner.Type(IDC_PLAN_DENOMINATOR, "319");
        planner.Press(DialogKey::kEnter);
        EXPECT_EQ(planner.Text(IDC_PLAN_MESSAGE), "");
        planner.Type(c.field, c.text);
        planner.Press(DialogKey::kEnter);
        EXPECT_EQ(planner.Text(IDC_PLAN_MESSAGE), c.message);
        planner.Type(c.field, c.field == IDC_PLAN_NUMERATOR ? "1" : "");
        planner.Press(DialogKey::kEnter);
        EXPECT_EQ(planner.Text(IDC_PLAN_MESSAGE), "") << "the mended field clears the line";
        EXPECT_EQ(planner.Text(IDC_PLAN_PERCENT), "95.67");
        planner.Click(IDCANCEL);
      });
    });
  }
}

// The chance comes from the calculator and can be changed in the planner; what was typed stays
// from one opening to the next while the calculator's chance and draws stay as they were, and
// the calculator's new chance replaces the planner's own.
TEST_F(HeadlessTest, PlannerKeepsWhatWasTypedWhileTheCalculatorRuns) {
  int openings = 0;
  RunCalculator([&](RunningDialog& calculator) {
    TypeRequest(calculator, "1", "319", "1000", "");
    OpenPlanner(calculator, [&](RunningDialog& planner) {
      ++openings;
      EXPECT_EQ(planner.Text(IDC_PLAN_NUMERATOR), "1");
      EXPECT_EQ(planner.Text(IDC_PLAN_DENOMINATOR), "319");
      planner.Type(IDC_PLAN_DENOMINATOR, "500");
      planner.Type(IDC_PLAN_WINS, "3");
      planner.Type(IDC_PLAN_PITY, "90");
      planner.Type(IDC_PLAN_FEATURED, "50");
      planner.Click(IDC_PLAN_GUARANTEED);
      EXPECT_TRUE(planner.Checked(IDC_PLAN_GUARANTEED));
      planner.Press(DialogKey::kEscape);
    });
    OpenPlanner(calculator, [&](RunningDialog& planner) {
      ++openings;
      EXPECT_EQ(planner.Text(IDC_PLAN_DENOMINATOR), "500") << "the planner's own chance stays";
      EXPECT_EQ(planner.Text(IDC_PLAN_WINS), "3");
      EXPECT_EQ(planner.Text(IDC_PLAN_PITY), "90");
      EXPECT_EQ(planner.Text(IDC_PLAN_FEATURED), "50");
      EXPECT_TRUE(planner.Checked(IDC_PLAN_GUARANTEED));
      EXPECT_EQ(planner.Text(IDC_PLAN_CHANCE), "1／500");
      planner.Close();
    });
    calculator.Type(IDC_DENOMINATOR, "200");
    OpenPlanner(calculator, [&](RunningDialog& planner) {
      ++openings;
      EXPECT_EQ(planner.Text(IDC_PLAN_DENOMINATOR), "200") << "the calculator's new chance";
      EXPECT_EQ(planner.Text(IDC_PLAN_WINS), "3") << "the plan's own fields stay";
      planner.Click(IDCANCEL);
    });
  });
  EXPECT_EQ(openings, 3);
}

// The guarantee's check box turns over at a click and computes again; Enter on it computes
// without turning it. The expectation's heads say what they count.
TEST_F(HeadlessTest, PlannerGuaranteeAndTheHeadsOfItsExpectation) {
  RunCalculator([&](RunningDialog& calculator) {
    TypeRequest(calculator, "3", "500", "90", "");
    OpenPlanner(calculator, [&](RunningDialog& planner) {
      EXPECT_EQ(planner.Text(IDC_PLAN_EXPECTED_DRAWS_HEAD), "初当たり平均");
      EXPECT_EQ(planner.Text(IDC_PLAN_EXPECTED_COST_HEAD), "平均費用");
      planner.Type(IDC_PLAN_PITY, "90");
      planner.Type(IDC_PLAN_SOFT_PITY, "74");
      planner.Type(IDC_PLAN_SOFT_STEP, "6");
      planner.Type(IDC_PLAN_FEATURED, "50");
      planner.Type(IDC_PLAN_TARGET, "100");
      planner.Press(DialogKey::kEnter);
      EXPECT_EQ(planner.Text(IDC_PLAN_MESSAGE), "");
      EXPECT_EQ(planner.Text(IDC_PLAN_PERCENT), "59.39");
      EXPECT_EQ(planner.Text(IDC_PLAN_EXPECTED_DRAWS), "93.45");
      EXPECT_EQ(planner.Text(IDC_PLAN_TARGET_DRAWS), "180.00");
      EXPECT_EQ(planner.Text(IDC_PLAN_EXPECTED_DRAWS_HEAD), "1回ピックアップ平均");
      planner.Click(IDC_PLAN_GUARANTEED);
      EXPECT_TRUE(planner.Checked(IDC_PLAN_GUARANTEED));
      EXPECT_EQ(planner.Text(IDC_PLAN_EXPECTED_DRAWS), "62.30") << "a guaranteed top win";
      // The 99.9 % point comes before the 90 draws now: the curve says where they lie.
      const std::vector<std::string> drawn = planner.DrawnTexts(IDC_PLAN_CURVE);
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), "90.00回は右の外"), drawn.end());
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), "目安の確率"), drawn.end()) << "the legend";
      EXPECT_EQ(planner.Text(IDC_PLAN_PERCENT), "100.00");
      EXPECT_EQ(planner.FocusId(), std::optional(IDC_PLAN_GUARANTEED));
      planner.Press(DialogKey::kEnter);
      EXPECT_TRUE(planner.Checked(IDC_PLAN_GUARANTEED)) << "Enter leaves the box as it was";
      EXPECT_FALSE(planner.Ended());
      planner.Type(IDC_PLAN_FEATURED, "");
      planner.Type(IDC_PLAN_WINS, "2");
      planner.Press(DialogKey::kEnter);
      EXPECT_EQ(planner.Text(IDC_PLAN_MESSAGE),
                "ピックアップ確定には「ピックアップ率」も入れてください");
      planner.Click(IDC_PLAN_GUARANTEED);
      EXPECT_EQ(planner.Text(IDC_PLAN_MESSAGE), "");
      EXPECT_EQ(planner.Text(IDC_PLAN_EXPECTED_DRAWS_HEAD), "2回当選の平均");
      EXPECT_EQ(planner.Text(IDC_PLAN_EXPECTED_COST_HEAD), "その平均費用");
      planner.Click(IDCANCEL);
    });
  });
}

}  // namespace
