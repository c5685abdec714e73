/*
 * Runs the calculator and the About box as real modal dialogs under Qt and checks how the box is
 * reached, how it behaves and what it leaves behind. The fixture fills the calculator and makes it
 * the application's main window, then runs a test's steps inside the modal loop. Opening a menu or
 * a dialog blocks the step that does it, so a handler for the coming popup or modal window has to
 * be registered before the key press or message that opens it. Results come back through captured
 * flags and through the value the modal run returns.
 */
#include "ui/about_dlg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <ostream>
#include <string>

#include "platform/menu.h"
#include "platform/qt/qt_access.h"
#include "platform/win_app.h"
#include "res/resource.h"
#include "tests/platform/qt_test_support.h"
#include "ui/varnodel_dlg.h"

// The About entry of the calculator's system menu and the About box it opens, driven with
// real key events on the offscreen platform.

namespace {

// The application, as far as the About box needs it: the calculator is its main window.
class TestApp : public CWinApp {};
TestApp g_app;

// googletest builds a fresh fixture for each test, so the calculator dialog is new every time,
// while g_app is shared by them all.
class AboutTest : public testing::Test {
 protected:
  // Runs the calculator as the main window with its fields filled; `steps` run inside.
  INT_PTR RunCalculator(const std::function<void(QWidget& window)>& steps) {
    g_app.m_pMainWnd = &m_calculator;
    const INT_PTR result = RunModal(m_calculator, [&](QWidget& window) {
      for (const auto& [id, text] : kFilled) {
        qobject_cast<QLineEdit*>(Control(window, id))->setText(text);
      }
      // Puts the focus in a known field, which the close test later expects to have it again.
      Control(window, IDC_REPETITIONS)->setFocus(Qt::TabFocusReason);
      steps(window);
    });
    // g_app outlives the fixture, so the pointer is cleared before m_calculator is destroyed.
    g_app.m_pMainWnd = nullptr;
    return result;
  }

  static void ExpectFieldsKept(const QWidget& window) {
    for (const auto& [id, text] : kFilled) EXPECT_EQ(FieldText(window, id), text) << id;
  }

  // The values agree with each other: a 1/319 chance over 319 draws gives 1 - (318/319)^319, about
  // 0.6327. No field is empty, so a cleared or rewritten one shows up in ExpectFieldsKept.
  static constexpr std::pair<int, const char*> kFilled[] = {{IDC_NUMERATOR, "1"},
                                                            {IDC_DENOMINATOR, "319"},
                                                            {IDC_REPETITIONS, "319"},
                                                            {IDC_WIN_PERCENT, "63.27"}};

  CVarnodelDlg m_calculator;
};

TEST_F(AboutTest, SystemMenuEndsWithASeparatorAndTheAboutEntry) {
  RunCalculator([&](QWidget&) {
    const CMenu* menu = m_calculator.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = QtAccess::Menu(*menu)->actions();
    // Guards the indexing from the end. An ASSERT returns from the lambda only, not from the test
    // body.
    ASSERT_GE(actions.size(), 2);
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    const QAction* about = actions.back();
    EXPECT_EQ(about->text(), "バージョン情報 Varnodel(&A)...");
    EXPECT_EQ(about->data().toUInt(), static_cast<uint>(ID_SYS_ABOUT));
    EXPECT_TRUE(about->isEnabled());
    ASSERT_GE(actions.size(), 6);
    EXPECT_EQ(actions[actions.size() - 3]->data().toUInt(), static_cast<uint>(ID_SYS_INFER))
        << "設定判別's entry stands before the About entry's separator";
    EXPECT_EQ(actions[actions.size() - 4]->data().toUInt(), static_cast<uint>(ID_SYS_PLANNER))
        << "the planner's entry stands before 設定判別's";
    EXPECT_TRUE(actions[actions.size() - 5]->isSeparator());
    EXPECT_EQ(actions[actions.size() - 6]->data().toUInt(), SC_CLOSE)
        << "the entries follow the standard entries";
  });
}

struct CloseCase {
  std::string name;
  void (*close)(QWidget& about);
};

// PrintToStringParamName builds the test's name suffix from this output, so a case name may hold
// only letters, digits and underscores, as in "ok_button".
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class AboutCloseTest : public AboutTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(AboutCloseTest, TheEntryOpensTheAboutBoxOverTheCalculator) {
  const CloseCase& c = GetParam();
  bool opened = false;
  bool closed = false;
  const INT_PTR result = RunCalculator([&](QWidget& calculator) {
    // The handlers nest in the order things open: Alt+Space opens the menu, whose handler first
    // registers the one for the About box and then types A, the mnemonic marked by &A in the
    // entry's text.
    WhenPopupOpens([&](QMenu& menu) {
      WhenNextModalOpens(&calculator, [&](QWidget& about) {
        opened = true;
        EXPECT_EQ(about.windowTitle(), "バージョン情報 Varnodel");
        EXPECT_EQ(about.parentWidget(), &calculator) << "owned by the calculator";
        // Sent straight to the calculator's window while the About box is modal. If the box did
        // not block input, the 9 would change the repetitions field from "319".
        QTest::keyClick(calculator.windowHandle(), Qt::Key_9);
        EXPECT_EQ(FieldText(calculator, IDC_REPETITIONS), "319") << "the calculator took input";
        c.close(about);
        closed = !about.isVisible();
      });
      QTest::keyClick(&menu, Qt::Key_A);
    });
    PressKey(Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(calculator.isVisible()) << "the calculator ended";
    ExpectFieldsKept(calculator);
    // QApplication::focusWidget() belongs to the active window, so the focus can be compared only
    // once the calculator is active again.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calculator));
    EXPECT_EQ(QApplication::focusWidget(), Control(calculator, IDC_REPETITIONS))
        << "the focus is not back where it was";
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(closed);
  // This is the calculator's own result; the About box's IDOK must not end the dialog beneath it.
  EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutCloseTest,
    // Enter, Escape and the close button are the behaviour tables' (about.txt).
    testing::Values(CloseCase{"ok_button",
                              [](QWidget& about) {
                                QTest::mouseClick(qobject_cast<QPushButton*>(Control(about, IDOK)),
                                                  Qt::LeftButton);
                              }}),
    testing::PrintToStringParamName());

// The About box leaves the calculator's controls as they were: drawn by the calculator's
// window, none with a native window of its own.
TEST_F(AboutTest, ControlsStayWithoutNativeWindowsOfTheirOwn) {
  RunCalculator([&](QWidget& calculator) {
    const auto nativeControls = [&calculator] {
      int count = 0;
      for (const QWidget* child : calculator.findChildren<QWidget*>()) {
        // internalWinId() only reports a handle, whereas winId() would create the native window
        // this test looks for.
        if (!child->isWindow() && child->internalWinId() != 0) ++count;
      }
      return count;
    };
    ASSERT_EQ(nativeControls(), 0) << "before the About box";
    WhenNextModalOpens(&calculator, [](QWidget&) { PressKey(Qt::Key_Escape); });
    m_calculator.SendMessage(WM_SYSCOMMAND, ID_SYS_ABOUT);
    EXPECT_EQ(nativeControls(), 0) << "after the About box";
  });
}

TEST_F(AboutTest, AnyIdentifierFrom0x0010To0x001FOpensIt) {
  int opened = 0;
  RunCalculator([&](QWidget& calculator) {
    for (UINT id = 0x0000; id <= 0x0030; ++id) {
      // The low four bits are masked off: 0x0015 gives 0x0010 and matches, while 0x0020 stays
      // 0x0020 and does not. Of the 49 identifiers tried, 16 match.
      const bool expected = (id & 0xFFF0) == ID_SYS_ABOUT;
      bool seen = false;
      QTimer* pending = WhenNextModalOpens(&calculator, [&](QWidget&) {
        seen = true;
        PressKey(Qt::Key_Escape);
      });
      m_calculator.SendMessage(WM_SYSCOMMAND, id);
      // When no dialog opened, the timer is still waiting. Left alive, it could fire for a later
      // identifier's dialog and write to this round's `seen`, which is gone by then.
      if (!seen) delete pending;
      EXPECT_EQ(seen, expected) << std::hex << id;
      opened += seen ? 1 : 0;
    }
    ExpectFieldsKept(calculator);
  });
  EXPECT_EQ(opened, 16);
}

TEST_F(AboutTest, OtherSystemCommandsGetTheDefaultProcessing) {
  const INT_PTR result = RunCalculator([&](QWidget& calculator) {
    m_calculator.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(calculator.isMinimized());
    m_calculator.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_FALSE(calculator.isMinimized());
    ExpectFieldsKept(calculator);
    // Comes last because it ends the dialog; the run's IDCANCEL below results from it.
    m_calculator.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(calculator.isVisible()) << "Close did not end the calculator";
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(AboutTest, MinimiseAndCloseThroughTheMenu) {
  const INT_PTR result = RunCalculator([&](QWidget& calculator) {
    WhenPopupOpens([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_N); });
    PressKey(Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(calculator.isMinimized());
    // The second half needs the calculator restored and active again, so that Alt+Space can open
    // its menu once more.
    m_calculator.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calculator));
    WhenPopupOpens([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_C); });
    PressKey(Qt::Key_Space, Qt::AltModifier);
    EXPECT_FALSE(calculator.isVisible());
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(AboutBoxTest, ShowsTheIconTheNameAndOk) {
  CAboutDlg about;
  const INT_PTR result = RunModal(about, [&](QWidget& window) {
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->pixmap().size(), QSize(32, 32)) << "the icon";
    EXPECT_EQ(labels[1]->text(), "Varnodel Version 1.0");
    EXPECT_FALSE(labels[2]->text().isEmpty());
    const auto* ok = qobject_cast<QPushButton*>(Control(window, IDOK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), ok) << "the first tab stop";
    const Qt::WindowFlags flags = window.windowFlags();
    // Qt::Dialog is a value of several bits, so the window type is masked out and compared whole
    // instead of tested as a single flag.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Space presses the button that has the focus, so IDOK also confirms that the focus started on
    // OK.
    PressKey(Qt::Key_Space);
  });
  EXPECT_EQ(result, IDOK);
}

}  // namespace
