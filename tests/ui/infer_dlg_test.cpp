/*
 * Opens the setting-inference dialog through the calculator's system command and checks its
 * starting example, bars, focus and accessible names. RunInfer owns the setup: it publishes the
 * calculator as the main window, starts its modal loop and hands each opened dialog to a step.
 * Expectations run inside that step while both windows are alive, and the step has to close the
 * dialog itself, here with Escape, so that control can come back through the command to the
 * calculator.
 */
#include "ui/infer_dlg.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "platform/win_app.h"
#include "res/resource.h"
#include "tests/platform/qt_test_support.h"
#include "ui/varnodel_dlg.h"

// 設定判別, opened from the calculator's system menu and driven with real key events on the
// offscreen platform.

namespace {

CWinApp& App() { return *AfxGetApp(); }

// The pixels of `colour` in a control's picture.
int PixelsOf(QWidget& control, QColor colour) {
  // grab() renders the control as it would be painted, so a bar is judged by its pixels and not by
  // a stored value. Each comparison adds 0 or 1, and only an exact match of the colour counts.
  const QImage picture = control.grab().toImage();
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == colour;
  }
  return count;
}

class InferTest : public testing::Test {
 protected:
  // Runs the calculator as the main window and opens 設定判別 through the system menu's
  // command `times` times, running the next of `steps` in each.
  void RunInfer(const std::vector<std::function<void(QWidget& infer)>>& steps) {
    App().m_pMainWnd = &m_calculator;
    RunModal(m_calculator, [&](QWidget& calculator) {
      for (const auto& step : steps) {
        // The step is registered before the command is sent, because it has to be waiting when the
        // dialog opens. A registration after SendMessage would come too late for that dialog.
        WhenNextModalOpens(&calculator, [&](QWidget& infer) { step(infer); });
        m_calculator.SendMessage(WM_SYSCOMMAND, ID_SYS_INFER);
      }
    });
    // The main window pointer refers to a member of the fixture, so it is cleared before the
    // fixture is destroyed and the application object is left without a dangling pointer.
    App().m_pMainWnd = nullptr;
  }

  CVarnodelDlg m_calculator;
};

TEST_F(InferTest, OpensWithTheExampleAndItsPosteriors) {
  // The expectations sit in a callback, which would be skipped silently if no dialog appeared.
  // This flag turns that case into a failure after RunInfer returns.
  bool opened = false;
  RunInfer({[&](QWidget& infer) {
    opened = true;
    EXPECT_EQ(infer.windowTitle(), "設定判別 Varnodel");
    EXPECT_TRUE(infer.isModal());
    EXPECT_EQ(FieldText(infer, IDC_INFER_KIND_NAME_FIRST), "BIG");
    // The odds fields are numbered row by row with three kinds to a row: offset 3 * 5 + 1 = 16 is
    // the sixth setting's second kind.
    EXPECT_EQ(FieldText(infer, IDC_INFER_ODDS_FIRST + 3 * 5 + 1), "1/240.9");
    EXPECT_EQ(FieldText(infer, IDC_INFER_DRAWS), "3000");
    const char* posteriors[] = {"14.13", "17.52", "20.07", "19.57", "16.59", "12.11"};
    for (int s = 0; s < 6; ++s) {
      EXPECT_EQ(LabelText(infer, IDC_INFER_POSTERIOR_FIRST + s), posteriors[s]) << s;
    }
    // 20.07 is the largest of the six posteriors and stands at index 2, which is shown as setting
    // 3.
    EXPECT_EQ(LabelText(infer, IDC_INFER_MOST_LIKELY), "設定3");
    // The observed rate is the draws over the hits: 3000 / 12 = 250.
    EXPECT_EQ(LabelText(infer, IDC_INFER_RATE_FIRST), "1/250.00");
    EXPECT_EQ(LabelText(infer, IDC_INFER_LOWER_FIRST), "1/483.44");
    EXPECT_EQ(LabelText(infer, IDC_INFER_UPPER_FIRST), "1/143.33");
    EXPECT_EQ(LabelText(infer, IDC_INFER_MESSAGE), "");
    // The most likely setting's bar in red, the others in blue, each as long as its share.
    QWidget& best = *Control(infer, IDC_INFER_BAR_FIRST + 2);
    QWidget& other = *Control(infer, IDC_INFER_BAR_FIRST + 5);
    EXPECT_GT(PixelsOf(best, QColor(210, 30, 30)), 0);
    EXPECT_EQ(PixelsOf(best, QColor(0, 70, 200)), 0);
    EXPECT_GT(PixelsOf(other, QColor(0, 70, 200)), 0);
    // Bar 2 stands for 20.07 % and bar 5 for 12.11 %, so the red pixels of the one must outnumber
    // the blue pixels of the other.
    EXPECT_GT(PixelsOf(best, QColor(210, 30, 30)), PixelsOf(other, QColor(0, 70, 200)));
    EXPECT_EQ(QApplication::focusWidget(), Control(infer, IDC_INFER_KIND_NAME_FIRST));
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(infer.isVisible()) << "Escape closes it";
  }});
  EXPECT_TRUE(opened);
}

TEST_F(InferTest, FieldsAndBarsHaveAccessibleNames) {
  RunInfer({[&](QWidget& infer) {
    // The names count rows and kinds from 1 while the offsets count from 0: odds offset 4 = 1 * 3
    // + 1 is row 2, kind 2.
    const std::pair<int, const char*> names[] = {
        {IDC_INFER_KIND_NAME_FIRST, "種類1の名前"},
        {IDC_INFER_ODDS_FIRST + 4, "2行目の種類2の確率"},
        {IDC_INFER_DRAWS, "繰返し回数"},
        {IDC_INFER_HITS_FIRST + 1, "種類2の当選回数"},
        {IDC_INFER_BAR_FIRST, "1行目の設定の事後確率の棒"}};
    for (const auto& [id, name] : names) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(infer, id));
      ASSERT_NE(accessible, nullptr) << id;
      EXPECT_EQ(accessible->text(QAccessible::Name), name) << id;
    }
    PressKey(Qt::Key_Escape);
  }});
}

}  // namespace
