/*
 * Drives the planner dialog on top of a filled-in calculator and checks what it takes over, what
 * it computes on Enter, its layout and its check box. RunPlanner fills the calculator, opens the
 * planner by the system command and passes both windows to the test's steps; when the planner has
 * closed, it checks that the calculator's fields are unchanged. Expected figures come mostly from
 * the calculation functions themselves, so these tests concern the wiring between fields, keys and
 * labels more than the arithmetic. Steps must close the planner before they end.
 */
#include "ui/planner_dlg.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "calc/planner.h"
#include "calc/resolve.h"
#include "platform/menu.h"
#include "platform/qt/qt_access.h"
#include "platform/win_app.h"
#include "res/resource.h"
#include "tests/platform/qt_test_support.h"
#include "ui/varnodel_dlg.h"

// The planner, opened from the calculator's system menu and driven with real key events on the
// offscreen platform.

namespace {

// The test program's application object (about_dlg_test.cpp's): the calculator is its main
// window while a test runs.
CWinApp& App() { return *AfxGetApp(); }

// The pixels of the curve's line colour in the control's picture.
int LinePixels(QWidget& curve) {
  // Only pixels of exactly this blue count, so a pixel blended with the background at the line's
  // edge is left out and the result is a low estimate of the line's length.
  const QImage picture = curve.grab().toImage();
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixelColor(x, y) == QColor(0, 70, 200)) ++count;
    }
  }
  return count;
}

class PlannerTest : public testing::Test {
 protected:
  // Runs the calculator as the main window with its fields filled, opens the planner through
  // the system menu's command and runs `steps` in it.
  void RunPlanner(const std::function<void(QWidget& calculator, QWidget& planner)>& steps) {
    // The main window is set before the modal loop starts and reset after it ends, since the
    // pointer is to a member that lives no longer than the test.
    App().m_pMainWnd = &m_calculator;
    RunModal(m_calculator, [&](QWidget& calculator) {
      for (const auto& [id, text] : kFilled) {
        qobject_cast<QLineEdit*>(Control(calculator, id))->setText(text);
      }
      // Registered ahead of the command, as the steps must be ready when the planner opens. They
      // get the calculator too, so that a test can check ownership and blocked input.
      WhenNextModalOpens(&calculator, [&](QWidget& planner) { steps(calculator, planner); });
      m_calculator.SendMessage(WM_SYSCOMMAND, ID_SYS_PLANNER);
      // By now the planner has closed. Whatever a test typed into it, the four fields of the
      // calculator must still hold their starting texts, so each test that uses RunPlanner also
      // checks that nothing is written back.
      for (const auto& [id, text] : kFilled) {
        EXPECT_EQ(FieldText(calculator, id), text) << "the calculator's field " << id;
      }
    });
    App().m_pMainWnd = nullptr;
  }

  // The four values agree with each other: 1 - (318/319)^1000 is 95.67 %. The planner is expected
  // to start from the first three.
  static constexpr std::pair<int, const char*> kFilled[] = {{IDC_NUMERATOR, "1"},
                                                            {IDC_DENOMINATOR, "319"},
                                                            {IDC_REPETITIONS, "1000"},
                                                            {IDC_WIN_PERCENT, "95.67"}};

  CVarnodelDlg m_calculator;
};

TEST_F(PlannerTest, SystemMenuHoldsThePlannerEntryBeforeTheAboutEntry) {
  App().m_pMainWnd = &m_calculator;
  RunModal(m_calculator, [&](QWidget&) {
    const QList<QAction*> actions = QtAccess::Menu(*m_calculator.GetSystemMenu(FALSE))->actions();
    // The entries are addressed from the end of the menu, so at least five are needed before
    // size() - 5 is a valid index. The assertion stops the callback before a negative index could
    // be used.
    ASSERT_GE(actions.size(), 5);
    EXPECT_TRUE(actions[actions.size() - 5]->isSeparator());
    EXPECT_EQ(actions[actions.size() - 4]->text(), "当選計画(&P)...");
    // The action's data holds the command id, which ties the visible text to the command that
    // RunPlanner sends.
    EXPECT_EQ(actions[actions.size() - 4]->data().toUInt(), static_cast<uint>(ID_SYS_PLANNER));
    EXPECT_EQ(actions[actions.size() - 3]->text(), "設定判別(&I)...");
    EXPECT_EQ(actions[actions.size() - 3]->data().toUInt(), static_cast<uint>(ID_SYS_INFER));
  });
  App().m_pMainWnd = nullptr;
}

TEST_F(PlannerTest, OpensModalOverTheCalculatorWithItsChanceAndDraws) {
  bool opened = false;
  RunPlanner([&](QWidget& calculator, QWidget& planner) {
    opened = true;
    EXPECT_EQ(planner.windowTitle(), "当選計画 Varnodel");
    EXPECT_EQ(planner.parentWidget(), &calculator) << "owned by the calculator";
    EXPECT_TRUE(planner.isModal());
    EXPECT_EQ(LabelText(planner, IDC_PLAN_CHANCE), "1／319");
    EXPECT_EQ(FieldText(planner, IDC_PLAN_DRAWS), "1000");
    // The percentage is left empty in this request, so ResolveEnter works it out from the 1000
    // draws. The planner's answer for its starting state has to be the same text.
    EXPECT_EQ(LabelText(planner, IDC_PLAN_PERCENT).toStdString(),
              ResolveEnter({"1", "319", "1000", ""})->text)
        << "one win: the calculator's text";
    EXPECT_EQ(QApplication::focusWidget(), Control(planner, IDC_PLAN_WINS));
    // The target labels run four to a row: offset 2 * 4 + 1 is the draws column of the third row,
    // the 50 % target, and ln 2 / -ln(318/319) gives 220.77.
    EXPECT_EQ(LabelText(planner, IDC_PLAN_TARGET_FIRST + 2 * 4 + 1), "220.77");
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(planner.isVisible()) << "Escape closes it";
    EXPECT_TRUE(calculator.isVisible());
  });
  // Without this check the test would pass when the planner never opened, because none of the
  // expectations above would have run.
  EXPECT_TRUE(opened);
}

// The request of `varnodel-calc 1 319 --wins 2 --draws 1000`, typed into the planner.
TEST_F(PlannerTest, EnterComputesAgainAndKeepsThePlannerOpen) {
  RunPlanner([&](QWidget&, QWidget& planner) {
    QWidget* curve = Control(planner, IDC_PLAN_CURVE);
    // The picture for one win is taken before anything is typed, to be compared with the picture
    // after Enter.
    const QImage oneWin = curve->grab().toImage();
    TypeInto(planner, IDC_PLAN_WINS, "2");
    TypeInto(planner, IDC_PLAN_COST, "300");
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(planner.isVisible()) << "Enter closed the planner";
    // The plan is two wins, no pity and a cost of 300 per draw, the same request as the typed
    // fields. Comparing with the core's texts checks that each field reaches its own parameter.
    const PlanChanceTexts expected = PlanChance(1, 319, 1000, {2, {}, 300.0});
    EXPECT_EQ(LabelText(planner, IDC_PLAN_PERCENT).toStdString(), expected.percent);
    EXPECT_EQ(LabelText(planner, IDC_PLAN_DRAWS_COST).toStdString(), expected.cost);
    // Offset 5 * 4 + 1 = 21 is the draws column of the sixth row, the 90 % target.
    EXPECT_EQ(LabelText(planner, IDC_PLAN_TARGET_FIRST + 5 * 4 + 1).toStdString(),
              PlanTarget(1, 319, 90, {2, {}, 300.0}).draws);
    EXPECT_NE(curve->grab().toImage(), oneWin) << "the curve was not drawn again";
    // A line across the whole plot colours about one pixel or more in each column. Half the
    // control's width leaves room for margins and blended pixels and still fails for an empty
    // plot.
    EXPECT_GT(LinePixels(*curve), curve->width() / 2) << "no curve drawn";
    QTest::mouseClick(qobject_cast<QPushButton*>(Control(planner, IDCANCEL)), Qt::LeftButton);
    EXPECT_FALSE(planner.isVisible()) << "閉じる closes it";
  });
}

TEST_F(PlannerTest, TheCalculatorTakesNoInputWhileThePlannerRuns) {
  RunPlanner([&](QWidget& calculator, QWidget& planner) {
    // The key is sent to the calculator's window and not straight to a field, so that Qt's modal
    // blocking decides whether it arrives. A 9 that got through would change a field, and
    // RunPlanner compares all four after the close.
    QTest::keyClick(calculator.windowHandle(), Qt::Key_9);
    EXPECT_EQ(FieldText(calculator, IDC_REPETITIONS), "1000");
    planner.close();
  });
}

TEST_F(PlannerTest, FieldsAndTheCurveHaveAccessibleNames) {
  RunPlanner([&](QWidget&, QWidget& planner) {
    const std::pair<int, const char*> names[] = {{IDC_PLAN_WINS, "当選回数"},
                                                 {IDC_PLAN_DRAWS, "繰返し回数"},
                                                 {IDC_PLAN_PITY, "天井"},
                                                 {IDC_PLAN_COST, "1回の費用"},
                                                 {IDC_PLAN_CURVE, "当選確率の曲線"}};
    for (const auto& [id, name] : names) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(planner, id));
      ASSERT_NE(accessible, nullptr) << id;
      EXPECT_EQ(accessible->text(QAccessible::Name), name) << id;
    }
    PressKey(Qt::Key_Escape);
  });
}

// The planner fits a screen of 1024 x 768 at 96 dpi, frame and title bar aside, and every
// cell of the table of targets is wide enough for 1e9 draws and their whole draws; 1/65536 for
// at least 1000 wins shows 62894522.00 whole.
TEST_F(PlannerTest, FitsTheScreenAndItsColumnsHoldAFigureOfABillionDraws) {
  RunPlanner([&](QWidget&, QWidget& planner) {
    // The limits are 1008 by 720 pixels once the margins are taken off.
    EXPECT_LE(planner.width(), 1024 - 16);
    EXPECT_LE(planner.height(), 768 - 48) << "room for the title bar and a task bar";
    for (int column : {1, 2}) {
      const QLabel* cell = qobject_cast<QLabel*>(Control(planner, IDC_PLAN_TARGET_FIRST + column));
      // contentsRect() leaves out the label's frame and margins, and the text is measured in the
      // cell's own font, so this compares the room that is really there with the width of the
      // longest figure.
      EXPECT_GE(cell->contentsRect().width(),
                QFontMetrics(cell->font()).horizontalAdvance("1000000000.00"))
          << "column " << column;
    }
    // Offset 3 is the cost column: 1e9 draws at 300 each come to 300000000000.00, which needs more
    // room than the draws do.
    const QLabel* cost = qobject_cast<QLabel*>(Control(planner, IDC_PLAN_TARGET_FIRST + 3));
    EXPECT_GE(cost->contentsRect().width(),
              QFontMetrics(cost->font()).horizontalAdvance("300000000000.00"));
    TypeInto(planner, IDC_PLAN_NUMERATOR, "1");
    TypeInto(planner, IDC_PLAN_DENOMINATOR, "65536");
    TypeInto(planner, IDC_PLAN_WINS, "1000");
    PressKey(Qt::Key_Return);
    // Offset 1 is the draws cell of the first row, the 10 % target. A thousand wins at 1/65536
    // take 65536000 draws on average, and the 10 % figure lies somewhat below that.
    EXPECT_EQ(LabelText(planner, IDC_PLAN_TARGET_FIRST + 1).toStdString(),
              PlanTarget(1, 65536, 10, {1000, {}, {}}).draws);
    PressKey(Qt::Key_Escape);
  });
}

// The guarantee is a check box: Space and a click turn it over and compute again; Enter on it
// computes without turning it.
TEST_F(PlannerTest, TheGuaranteeIsACheckBox) {
  RunPlanner([&](QWidget&, QWidget& planner) {
    auto* box = qobject_cast<QCheckBox*>(Control(planner, IDC_PLAN_GUARANTEED));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "次の当選はピックアップ確定");
    // A base chance of 3/500 is 0.6 %, and with a pity of 90 the 90 draws are sure to hold a win.
    // At 50 % featured that win may be the wrong one, which leaves 59.39 %; with the guarantee the
    // same win is enough and the answer is 100.00 %.
    TypeInto(planner, IDC_PLAN_NUMERATOR, "3");
    TypeInto(planner, IDC_PLAN_DENOMINATOR, "500");
    TypeInto(planner, IDC_PLAN_DRAWS, "90");
    TypeInto(planner, IDC_PLAN_PITY, "90");
    TypeInto(planner, IDC_PLAN_SOFT_PITY, "74");
    TypeInto(planner, IDC_PLAN_SOFT_STEP, "6");
    TypeInto(planner, IDC_PLAN_FEATURED, "50");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(LabelText(planner, IDC_PLAN_PERCENT), "59.39");
    // The last field typed into still has the focus. It has to move to the box first, or Space
    // would go into that field as text.
    box->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(LabelText(planner, IDC_PLAN_PERCENT), "100.00") << "Space computes again";
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(box->isChecked()) << "Enter leaves the box as it was";
    EXPECT_TRUE(planner.isVisible());
    // The click lands four pixels from the left edge at half height, on the box itself, because a
    // check box need not react over its whole width.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(LabelText(planner, IDC_PLAN_PERCENT), "59.39");
    PressKey(Qt::Key_Escape);
  });
}

}  // namespace
