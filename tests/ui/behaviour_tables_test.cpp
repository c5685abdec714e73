#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/dialog_widget.h"
#include "tests/contract/behaviour/behaviour_table.h"
#include "tests/platform/qt_test_support.h"
#include "ui/varnodel_dlg.h"

// The behaviour tables of tests/contract/behaviour on Qt's offscreen platform: each row as real
// key and mouse events on the dialogs' widgets.

namespace {

// The widget of the control `id` of `window`: the first static for IDC_STATIC.
QWidget* ControlOf(const QWidget& window, int id) {
  if (id != IDC_STATIC) return Control(window, id);
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child->objectName().startsWith(QStringLiteral("static_"))) return child;
  }
  return nullptr;
}

// The number in a widget's name "control_<id>"; none for any other widget.
std::optional<int> IdOf(const QWidget* widget) {
  const QString prefix = QStringLiteral("control_");
  if (widget == nullptr || !widget->objectName().startsWith(prefix)) return std::nullopt;
  return widget->objectName().mid(prefix.size()).toInt();
}

class QtDriver : public BehaviourDriver {
 public:
  QtDriver() {
    m_menuWatch.setInterval(5);
    QObject::connect(&m_menuWatch, &QTimer::timeout, &m_menuWatch, [this] { WatchMenu(); });
  }

  void RunCalculator(const std::function<void()>& rows) override {
    CVarnodelDlg dlg;
    RunModal(dlg, [&](QWidget& window) {
      m_windows.push_back(&window);
      rows();
      m_windows.pop_back();
    });
  }

  void WhenNextDialogOpens(std::function<void()> rows) override {
    m_pendingDialog =
        WhenNextModalOpens(&Window(), [this, rows = std::move(rows)](QWidget& window) {
          // The timer that found the window goes by itself.
          m_pendingDialog = nullptr;
          m_windows.push_back(&window);
          rows();
          m_windows.pop_back();
          // A dialog the rows leave running is cancelled, as on every harness.
          auto* widget = dynamic_cast<DialogWidget*>(&window);
          if (widget != nullptr && !widget->HasEnded())
            static_cast<CDialog&>(widget->Dialog()).EndDialog(IDCANCEL);
        });
  }

  void Type(int id, const std::string& text) override {
    Begin();
    QWidget* field = Control(Window(), id);
    ASSERT_NE(field, nullptr) << "no field " << id;
    field->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    // QTest spells only ASCII as keys; any other character comes as the text of a key event,
    // as an input method gives it.
    for (const QChar c : QString::fromStdString(text)) {
      if (c.unicode() < 0x80) {
        TypeText(QString(c));
      } else {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  void Press(BehaviourKey key) override {
    Begin();
    switch (key) {
      case BehaviourKey::kEnter:
        PressKey(Qt::Key_Return);
        break;
      case BehaviourKey::kEscape:
        PressKey(Qt::Key_Escape);
        break;
      case BehaviourKey::kTab:
        PressKey(Qt::Key_Tab);
        break;
      case BehaviourKey::kShiftTab:
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        break;
      case BehaviourKey::kAltSpace:
        PressKey(Qt::Key_Space, Qt::AltModifier);
        break;
      case BehaviourKey::kAltF4:
        PressKey(Qt::Key_F4, Qt::AltModifier);
        break;
      case BehaviourKey::kContextMenu:
        PressKey(Qt::Key_Menu);
        break;
    }
  }

  void Click(int id) override {
    Begin();
    QWidget* control = ControlOf(Window(), id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  }

  void RightClickBackground() override {
    Begin();
    QWidget& window = Window();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      QPoint(window.width() - 3, window.height() - 3));
  }

  void Close() override {
    Begin();
    Window().close();
  }

  void Undo() override {
    Begin();
    PressKey(Qt::Key_Z, Qt::ControlModifier);
  }

  void Choose(int command) override { m_choice = command; }

  // A menu that opens after the action's events (a field's own) is given its time, and closed.
  // A dialog or a menu that closed leaves the window under it to be activated again, which on a
  // desktop the window manager does and on the offscreen platform no one (a closed menu may even
  // stay the active window there): the harness does it, and waits for it, with the focus coming
  // back to where it was in that window.
  void Settle() override {
    QTest::qWait(20);
    m_menuWatch.stop();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    delete m_pendingDialog.data();
    if (!Ended() && QApplication::activeWindow() != &Window() &&
        QApplication::activeModalWidget() == &Window()) {
      Window().activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&Window(), 2000)) << "the window is not active";
    }
  }

  int TemplateId() override {
    return Window().objectName().mid(QStringLiteral("dialog_").size()).toInt();
  }
  std::string Caption() override { return Window().windowTitle().toStdString(); }
  std::optional<int> FocusId() override {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != &Window()) return std::nullopt;
    return IdOf(focus);
  }
  std::string Text(int id) override {
    QWidget* control = ControlOf(Window(), id);
    if (const auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
    if (const auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
    if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
      return button->text().toStdString();
    }
    ADD_FAILURE() << "no text control " << id;
    return {};
  }
  bool Checked(int id) override {
    const auto* button = qobject_cast<QAbstractButton*>(ControlOf(Window(), id));
    return button != nullptr && button->isChecked();
  }
  bool Ended() override {
    auto* widget = dynamic_cast<DialogWidget*>(&Window());
    return widget == nullptr || widget->HasEnded();
  }
  int Result() override {
    auto* widget = dynamic_cast<DialogWidget*>(&Window());
    return widget != nullptr ? widget->Result() : 0;
  }
  bool SystemMenuOpened() override { return m_menuOpened; }
  std::optional<std::pair<std::string, bool>> MenuEntry(int command) override {
    for (const auto& [entry, text, enabled] : m_menu) {
      if (entry == command) return std::pair(text, enabled);
    }
    return std::nullopt;
  }

 private:
  QWidget& Window() { return *m_windows.back(); }

  // An action begins: the menu it opens is watched for.
  void Begin() {
    m_menuOpened = false;
    m_menuWatch.start();
  }

  // The system menu is the pop-up whose entries carry system commands: it is recorded and the
  // pending choice made from the keyboard; any other pop-up is a control's own.
  void WatchMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    m_menuWatch.stop();
    QAction* chosen = nullptr;
    bool system = false;
    std::vector<std::tuple<int, std::string, bool>> entries;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const int command = action->data().toInt();
      system = system || command == static_cast<int>(SC_CLOSE);
      entries.emplace_back(command, action->text().toStdString(), action->isEnabled());
      if (command == m_choice && m_choice != 0) chosen = action;
    }
    if (!system) {
      menu->close();
      return;
    }
    m_menuOpened = true;
    m_menu = std::move(entries);
    m_choice = 0;
    if (chosen == nullptr) {
      QTest::keyClick(menu, Qt::Key_Escape);
      return;
    }
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
  }

  std::vector<QWidget*> m_windows;
  QTimer m_menuWatch;
  QPointer<QTimer> m_pendingDialog;
  int m_choice = 0;
  bool m_menuOpened = false;
  std::vector<std::tuple<int, std::string, bool>> m_menu;
};

const bool kRegistered = [] {
  RegisterBehaviourTables(VARNODEL_BEHAVIOUR_DIR, VARNODEL_RESOURCE_HEADER, "qt",
                          [] { return std::make_unique<QtDriver>(); });
  return true;
}();

}  // namespace
