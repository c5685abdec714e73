#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "tests/contract/one_step_undo_cases.h"
#include "tests/platform/qt_test_support.h"

// A field keeps one step of undo, as an edit control does: whatever came before the last
// edit is gone, while the last edit (a program's write, a typed run, a paste) stays one step
// that undo takes back and redo brings again. Every key is delivered as the event loop
// delivers it, with the queued work between keys done.

namespace {

void Settle() { QApplication::processEvents(); }

QString FromUtf16(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A step of the shared table, as the keyboard and the program make it.
void RunStep(CDialog& dialog, const UndoStep& step) {
  const QString text = QString::fromUtf8(step.text);
  switch (step.kind) {
    case UndoStep::kType:
      for (const QChar character : text) {
        TypeText(QString(character));
        Settle();
      }
      break;
    case UndoStep::kBackspace:
      PressKey(Qt::Key_Backspace);
      break;
    case UndoStep::kDelete:
      PressKey(Qt::Key_Delete);
      break;
    case UndoStep::kHome:
      PressKey(Qt::Key_Home);
      break;
    case UndoStep::kEnd:
      PressKey(Qt::Key_End);
      break;
    case UndoStep::kLeft:
      PressKey(Qt::Key_Left);
      break;
    case UndoStep::kSelectAll:
      PressKey(Qt::Key_A, Qt::ControlModifier);
      break;
    case UndoStep::kPaste:
      QGuiApplication::clipboard()->setText(text);
      PressKey(Qt::Key_V, Qt::ControlModifier);
      break;
    case UndoStep::kWrite:
      dialog.GetDlgItem(IDC_WIN_PERCENT)->SetWindowText(step.text);
      break;
  }
  Settle();
}

class EditHistoryTest : public testing::TestWithParam<OneStepUndoCase> {};

TEST_P(EditHistoryTest, KeepsTheLastStepOnly) {
  const OneStepUndoCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    auto* edit = qobject_cast<QLineEdit*>(Control(window, IDC_WIN_PERCENT));
    edit->setFocus(Qt::TabFocusReason);
    for (const UndoStep& step : c.steps) RunStep(dialog, step);
    EXPECT_EQ(edit->text(), FromUtf16(c.text));
    EXPECT_EQ(edit->cursorPosition(), static_cast<int>(c.caret));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(edit->text(), FromUtf16(c.undone)) << "undo";
    EXPECT_EQ(edit->cursorPosition(), static_cast<int>(c.undoneCaret)) << "caret after undo";
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(edit->text(), FromUtf16(c.undone)) << "a second undo";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(edit->text(), FromUtf16(c.text)) << "redo";
  });
}

INSTANTIATE_TEST_SUITE_P(Edits, EditHistoryTest, testing::ValuesIn(OneStepUndoCases()),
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
