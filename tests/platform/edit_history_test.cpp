#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "tests/platform/qt_test_support.h"

// A field keeps one step of undo, as an edit control does: whatever came before the last
// edit is gone, while the last edit (a program's write, a typed run, a paste) stays one step
// that undo takes back and redo brings again. Every key is delivered as the event loop
// delivers it, with the queued work between keys done.

namespace {

struct Step {
  enum Kind { kType, kKey, kWrite, kClipboard } kind;
  QString text;              // kType, kClipboard
  int key = 0;               // kKey
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  const char* cp932 = "";    // kWrite
};

Step Type(const char* text) { return {Step::kType, QString::fromUtf8(text)}; }
Step Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {Step::kKey, {}, key, modifiers};
}
Step Write(const char* cp932) { return {Step::kWrite, {}, 0, Qt::NoModifier, cp932}; }
Step Clipboard(const char* text) { return {Step::kClipboard, QString::fromUtf8(text)}; }

struct HistoryCase {
  std::string name;
  std::vector<Step> steps;
  QString text;         // after the steps
  int cursor;           // after the steps
  QString undone;       // after Ctrl+Z
  QString undoneAgain;  // after a second Ctrl+Z
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

class EditHistoryTest : public testing::TestWithParam<HistoryCase> {};

void Settle() { QApplication::processEvents(); }

TEST_P(EditHistoryTest, KeepsTheLastStepOnly) {
  const HistoryCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    auto* edit = qobject_cast<QLineEdit*>(Control(window, IDC_WIN_PERCENT));
    edit->setFocus(Qt::TabFocusReason);
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::kType:
          for (const QChar character : step.text) {
            TypeText(QString(character));
            Settle();
          }
          break;
        case Step::kKey:
          PressKey(step.key, step.modifiers);
          break;
        case Step::kWrite:
          dialog.GetDlgItem(IDC_WIN_PERCENT)->SetWindowText(step.cp932);
          break;
        case Step::kClipboard:
          QGuiApplication::clipboard()->setText(step.text);
          break;
      }
      Settle();
    }
    EXPECT_EQ(edit->text(), c.text);
    EXPECT_EQ(edit->cursorPosition(), c.cursor);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(edit->text(), c.undone) << "undo";
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(edit->text(), c.undoneAgain) << "a second undo";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(edit->text(), c.text) << "redo";
  });
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditHistoryTest,
    testing::Values(
        HistoryCase{"write_after_typing", {Type("12"), Write("63.27")}, "63.27", 0, "12", "12"},
        HistoryCase{"typed_run", {Type("319")}, "319", 3, "", ""},
        HistoryCase{"last_of_many_edits",
                    {Type("1"), Key(Qt::Key_Backspace), Type("2"), Key(Qt::Key_Backspace),
                     Type("7")},
                    "7", 1, "", ""},
        HistoryCase{"run_after_dropped_steps",
                    {Type("5"), Key(Qt::Key_Backspace), Type("12")}, "12", 2, "", ""},
        HistoryCase{"typed_inside_a_write",
                    {Write("12345"), Key(Qt::Key_End), Key(Qt::Key_Left), Key(Qt::Key_Left),
                     Type("9")},
                    "123945", 4, "12345", "12345"},
        HistoryCase{"paste_over_everything",
                    {Type("12"), Clipboard("777"), Key(Qt::Key_A, Qt::ControlModifier),
                     Key(Qt::Key_V, Qt::ControlModifier)},
                    "777", 3, "12", "12"}),
    testing::PrintToStringParamName());

// The field's menu offers Undo and Redo as the keys have them: Undo takes back a write, then
// only Redo is offered, and it brings the write again.
TEST(EditHistoryMenuTest, UndoAndRedoEntriesFollowTheOneStep) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    auto* edit = qobject_cast<QLineEdit*>(Control(window, IDC_WIN_PERCENT));
    edit->setFocus(Qt::TabFocusReason);
    const QString before = edit->text();
    dialog.GetDlgItem(IDC_WIN_PERCENT)->SetWindowText("63.27");
    const auto openMenu = [&] {
      QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              edit->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(edit, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      EXPECT_NE(menu, nullptr) << "no context menu";
      return menu;
    };
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->actions().size(), 2);
    EXPECT_TRUE(menu->actions()[0]->isEnabled()) << "undo";
    EXPECT_FALSE(menu->actions()[1]->isEnabled()) << "redo";
    menu->actions()[0]->trigger();
    menu->close();
    Settle();
    EXPECT_EQ(edit->text(), before);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions()[0]->isEnabled()) << "undo after undo";
    EXPECT_TRUE(menu->actions()[1]->isEnabled()) << "redo after undo";
    menu->actions()[1]->trigger();
    menu->close();
    Settle();
    EXPECT_EQ(edit->text(), "63.27");
  });
}

}  // namespace
