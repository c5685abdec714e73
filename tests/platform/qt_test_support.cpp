/*
 * Drives modal dialogs and menus from inside their own event loops. Opening a dialog blocks the
 * caller, so a repeating timer is armed beforehand; it ticks inside the nested loop, finds the new
 * window and runs the test's steps there. The input helpers send keys to whichever widget has the
 * focus at that moment, so focus has to be set before typing.
 */
#include "tests/platform/qt_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/qt/qt_access.h"

QTimer* WhenNextModalOpens(const QWidget* current, std::function<void(QWidget& window)> steps) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, current, steps = std::move(steps)] {
    QWidget* modal = QApplication::activeModalWidget();
    // Skipping `current` lets a step wait for a second dialog while the first is still modal.
    if (modal == nullptr || modal == current || !modal->isVisible()) return;
    // Activation is asynchronous and may still be on its way to the window the modal one
    // opened over: wait until the keyboard focus is in the new window.
    const QWidget* focus = QApplication::focusWidget();
    if (!modal->isActiveWindow() || focus == nullptr || focus->window() != modal) {
      modal->activateWindow();
      return;
    }
    // Stopped before the steps run, because they may spin the event loop and a further tick would
    // run them again. Deletion is deferred since this lambda, which holds `steps`, belongs to the
    // timer's connection.
    poll->stop();
    poll->deleteLater();
    steps(*modal);
  });
  poll->start();
  return poll;
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget& window)>& steps) {
  // Becomes null once the timer has deleted itself, which makes the delete after DoModal harmless.
  const QPointer<QTimer> pending =
      WhenNextModalOpens(QApplication::activeModalWidget(), [&dialog, &steps](QWidget& window) {
        // The steps may close or destroy the window themselves, so it is checked again before the
        // dialog is ended.
        const QPointer<QWidget> guard(&window);
        steps(window);
        if (guard != nullptr && QtAccess::Widget(dialog) == guard && guard->isVisible()) {
          dialog.EndDialog(IDCANCEL);
        }
      });
  const INT_PTR result = dialog.DoModal();
  // A dialog that never opened leaves its steps waiting: drop them.
  delete pending.data();
  return result;
}

QTimer* WhenPopupOpens(std::function<void(QMenu& menu)> steps) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, steps = std::move(steps)] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    steps(*menu);
  });
  poll->start();
  return poll;
}

void TypeText(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

void PressKey(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

QWidget* Control(const QWidget& window, int id) {
  return window.findChild<QWidget*>(QStringLiteral("control_%1").arg(id));
}

QString FieldText(const QWidget& window, int id) {
  const auto* edit = qobject_cast<const QLineEdit*>(Control(window, id));
  // A missing control and an empty field both give an empty string.
  return edit != nullptr ? edit->text() : QString();
}

QString LabelText(const QWidget& window, int id) {
  return qobject_cast<QLabel*>(Control(window, id))->text();
}

void TypeInto(QWidget& window, int id, const QString& text) {
  Control(window, id)->setFocus(Qt::TabFocusReason);
  PressKey(Qt::Key_A, Qt::ControlModifier);
  // Clears the selection by itself, so an empty `text` leaves the field empty.
  PressKey(Qt::Key_Backspace);
  TypeText(text);
}
