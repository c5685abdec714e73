#include "tests/platform/qt_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/qt_access.h"

QTimer* WhenNextModalOpens(const QWidget* current, std::function<void(QWidget& window)> steps) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, current, steps = std::move(steps)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == current || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    if (!QTest::qWaitForWindowActive(modal)) QApplication::setActiveWindow(modal);
    steps(*modal);
  });
  poll->start();
  return poll;
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget& window)>& steps) {
  const QPointer<QTimer> pending =
      WhenNextModalOpens(QApplication::activeModalWidget(), [&dialog, &steps](QWidget& window) {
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

void TypeText(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

void PressKey(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

QWidget* Control(const QWidget& window, int id) {
  return window.findChild<QWidget*>(QStringLiteral("control_%1").arg(id));
}

QString FieldText(const QWidget& window, int id) {
  const auto* edit = qobject_cast<const QLineEdit*>(Control(window, id));
  return edit != nullptr ? edit->text() : QString();
}
