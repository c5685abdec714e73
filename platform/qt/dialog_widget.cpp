#include "platform/qt/dialog_widget.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPushButton>
#include <optional>
#include <utility>

#include "platform/dialog.h"
#include "platform/dialog_keys.h"
#include "platform/modal_loop.h"
#include "platform/qt/device_context.h"
#include "platform/qt/handles.h"

namespace {

// Shift+F10 and the Menu key: the keyboard's way to a context menu.
bool IsContextMenuKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
         (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier);
}

// The dialog manager's key that `key` is, if any.
std::optional<DialogKey> DialogKeyOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool plain = modifiers == Qt::NoModifier;
  if (IsContextMenuKey(key)) return DialogKey::kContextMenu;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) break;
      return DialogKey::kEnter;
    case Qt::Key_Escape:
      if (plain) return DialogKey::kEscape;
      break;
    case Qt::Key_Space:
      if (modifiers == Qt::AltModifier) return DialogKey::kAltSpace;
      break;
    case Qt::Key_F4:
      if (modifiers == Qt::AltModifier) return DialogKey::kAltF4;
      break;
    case Qt::Key_F1:
      if (plain) return DialogKey::kF1;
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      if (plain) return DialogKey::kPrevious;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (plain) return DialogKey::kNext;
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

DialogWidget::DialogWidget(CWnd& dialog, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_dialog(dialog) {}

backend::DialogEvent DialogWidget::NextEvent() {
  while (!m_ended) {
    QEventLoop loop;
    m_waiting = &loop;
    const int status = loop.exec();
    m_waiting = nullptr;
    // The application is quitting: no event comes any more, and the window is as good as gone.
    if (status == -1 && !m_ended) return backend::DialogEvent::Lost();
  }
  return {};
}

void DialogWidget::Post(const backend::DialogEvent& event) {
  // Carried out at once, as the toolkit's event is handled: the dialog has answered before the
  // toolkit goes on.
  if (!m_ended) ModalLoop::CarryOut(HandleOf(this), event);
}

void DialogWidget::End(int result) {
  m_ended = true;
  m_result = result;
  // Gone from the screen at once; the window itself goes when the loop is over.
  hide();
  if (m_waiting != nullptr) m_waiting->quit();
}

void DialogWidget::Lose() { Post(backend::DialogEvent::Lost()); }

std::optional<std::size_t> DialogWidget::FocusIndex() const {
  const QWidget* focused = focusWidget();
  for (std::size_t i = 0; i < m_controls.size(); ++i) {
    if (m_controls[i] == focused) return i;
  }
  return std::nullopt;
}

// Reached through CDialog::DefWindowProc when the WM_PAINT sent by paintEvent is left to default
// processing; at any other time m_paintEvent is null and nothing is drawn.
void DialogWidget::PaintDefault() {
  if (m_paintEvent != nullptr) QDialog::paintEvent(m_paintEvent);
}

void DialogWidget::DrawItem(int id, QWidget& control) {
  DeviceContext dc(&control);
  SendDrawItem(m_dialog, id, HandleOf(&control), &dc,
               RECT{0, 0, control.width(), control.height()});
}

void DialogWidget::ButtonClicked(int id) { Post(backend::DialogEvent::Command(id)); }

void DialogWidget::WatchControl(QWidget& control) { control.installEventFilter(this); }

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool systemKey = (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
                           (key.key() == Qt::Key_Space || key.key() == Qt::Key_F4);
    if (systemKey && HandleKey(key)) return true;
    if (IsContextMenuKey(key)) {
      if (HandleKey(key)) return true;
      // A field opens its own menu (undo, cut, copy, paste) below its caret.
      if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
        QCoreApplication::sendEvent(edit, &menuEvent);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The base version is not called because it would close the window at once; here the dialog's
// IDCANCEL handler decides.
void DialogWidget::reject() { ButtonClicked(IDCANCEL); }

void DialogWidget::paintEvent(QPaintEvent* event) {
  m_paintEvent = event;
  m_dialog.SendMessage(WM_PAINT);
  m_paintEvent = nullptr;
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(*event)) {
    event->accept();
  } else {
    QDialog::keyPressEvent(event);
  }
}

bool DialogWidget::HandleKey(const QKeyEvent& event) {
  const std::optional<DialogKey> key = DialogKeyOf(event);
  if (!key || m_ended) return false;
  const std::optional<std::size_t> focus = FocusIndex();
  if (!ModalLoop::TakesKey(HandleOf(this), *key, focus)) return false;
  Post(backend::DialogEvent::Key(*key, focus));
  return true;
}

void DialogWidget::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // A frame without a maximise box keeps its size whoever asks (Qt's own title bar on
  // Wayland offers the button all the same): the request is undone once it has settled.
  if (event->type() == QEvent::WindowStateChange && isMaximized() &&
      !windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
    // Only the maximised bit is cleared, so other state bits stay. With this as context, the
    // queued call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); },
        Qt::QueuedConnection);
  }
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  Post(backend::DialogEvent::SysCommand(SC_CLOSE, 0));
  // The window goes only when the dialog has ended.
  event->setAccepted(m_ended);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = event->globalPos();
  Post(backend::DialogEvent::ContextMenu(MAKELPARAM(at.x(), at.y())));
  event->accept();
}
