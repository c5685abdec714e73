/*
 * Turns the events of a Qt window into messages for the CDialog it belongs to and leaves the
 * decisions to that dialog. Key presses come in through keyPressEvent, or ahead of a watched
 * control through eventFilter, and meet in HandleKey. Escape, reject and Lose share one path,
 * ButtonClicked with IDCANCEL. The end is recorded in m_ended and m_result by End, and closeEvent
 * and Lose check it before asking for another. Enter and the arrow keys look through m_controls,
 * which SetControls fills.
 */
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
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/dialog.h"
#include "platform/qt/device_context.h"
#include "platform/qt/handles.h"

namespace {

// The identifier takes the low word and the code the high one. Each is cut to 16 bits, so an id of
// -1 arrives as 65535.
WPARAM CommandParam(int id, UINT code) {
  return MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
}

// Shift+F10 and the Menu key: the keyboard's way to a context menu.
bool IsContextMenuKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
         (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier);
}

}  // namespace

DialogWidget::DialogWidget(CDialog& dialog, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_dialog(dialog) {}

void DialogWidget::SetControls(std::vector<BuiltControl> controls) {
  m_controls = std::move(controls);
}

void DialogWidget::End(int result) {
  // Recorded before done() runs, so that a closeEvent reached from inside it finds the dialog
  // ended and sends no further SC_CLOSE.
  m_ended = true;
  m_result = result;
  done(result);
}

void DialogWidget::Lose() {
  if (m_ended) return;
  ButtonClicked(IDCANCEL);
  if (!m_ended) End(IDCANCEL);
}

// Reached through CDialog::DefWindowProc when the WM_PAINT sent by paintEvent is left to default
// processing; at any other time m_paintEvent is null and nothing is drawn.
void DialogWidget::PaintDefault() {
  if (m_paintEvent != nullptr) QDialog::paintEvent(m_paintEvent);
}

void DialogWidget::DrawItem(int id, QWidget& control) {
  // The context and the item live on this stack frame, so the pointers in the message hold only
  // until SendMessage returns.
  DeviceContext dc(&control);
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_STATIC;
  item.CtlID = static_cast<UINT>(id);
  item.itemAction = ODA_DRAWENTIRE;
  item.hwndItem = HandleOf(&control);
  item.hDC = &dc;
  item.rcItem = RECT{0, 0, control.width(), control.height()};
  m_dialog.SendMessage(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
}

void DialogWidget::ButtonClicked(int id) {
  m_dialog.SendMessage(WM_COMMAND, CommandParam(id, BN_CLICKED), 0);
}

void DialogWidget::WatchControl(QWidget& control) { control.installEventFilter(this); }

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A focused push button reacts to Space itself, so Alt+Space has to be taken before the button
    // gets it.
    const bool systemKey = (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
                           (key.key() == Qt::Key_Space || key.key() == Qt::Key_F4);
    if (systemKey && HandleKey(key)) return true;
    if (IsContextMenuKey(key)) {
      // A field opens its own menu (undo, cut, copy, paste) below its caret; any other
      // control leaves the menu to the dialog.
      if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
        QCoreApplication::sendEvent(edit, &menuEvent);
        return true;
      }
      return HandleKey(key);
    }
  }
  // Other keys go on to the control first; those it ignores travel up to this window's
  // keyPressEvent.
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
  // Keys on the numeric keypad carry KeypadModifier; without it they count as plain keys.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const bool plain = modifiers == Qt::NoModifier;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
      }
      // With the default button disabled there is no id: nothing is sent, yet the key still counts
      // as handled.
      if (const std::optional<int> id = DefaultButtonId()) ButtonClicked(*id);
      return true;
    case Qt::Key_Escape:
      if (!plain) return false;
      ButtonClicked(IDCANCEL);
      return true;
    case Qt::Key_Space:
      if (modifiers != Qt::AltModifier) return false;
      m_dialog.SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' ');
      return true;
    case Qt::Key_F4:
      if (modifiers != Qt::AltModifier) return false;
      m_dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    case Qt::Key_F10:
    case Qt::Key_Menu:
      if (!IsContextMenuKey(event)) return false;
      // The keyboard's context menu: the packed point -1, -1 says it comes from no mouse.
      m_dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(HandleOf(this)), -1);
      return true;
    case Qt::Key_F1:
      if (!plain) return false;
      m_dialog.SendMessage(WM_COMMAND, CommandParam(ID_HELP, CN_COMMAND), 0);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
      return plain && MoveFocusInGroup(false);
    case Qt::Key_Right:
    case Qt::Key_Down:
      return plain && MoveFocusInGroup(true);
    default:
      return false;
  }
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
  if (!m_ended) m_dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  // The window goes only when the dialog has ended.
  event->setAccepted(m_ended);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = event->globalPos();
  // Each coordinate passes through 16 bits so that a negative x cannot spill into the half that
  // holds y: x = -5, y = 10 packs to 0x000AFFFB.
  const auto point = (static_cast<std::uint32_t>(static_cast<std::uint16_t>(at.y())) << 16) |
                     static_cast<std::uint16_t>(at.x());
  m_dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(HandleOf(this)),
                       static_cast<LPARAM>(point));
  event->accept();
}

std::optional<int> DialogWidget::DefaultButtonId() const {
  for (const BuiltControl& control : m_controls) {
    const auto* button = qobject_cast<const QPushButton*>(control.widget);
    // Buttons are built with autoDefault on, so Qt makes a focused one the default and Enter then
    // clicks it.
    if (button == nullptr || !button->isDefault()) continue;
    if (!button->isEnabled()) return std::nullopt;
    return control.id;
  }
  return IDOK;
}

bool DialogWidget::MoveFocusInGroup(bool forward) {
  const std::vector<BuiltControl>& children = m_controls;
  const QWidget* focused = focusWidget();
  // One past the last index stands for "focus not on a listed control".
  std::size_t current = children.size();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i].widget == focused) current = i;
  }
  if (current == children.size() || qobject_cast<const QPushButton*>(focused) == nullptr) {
    return false;
  }
  // The group runs from the control with WS_GROUP at or before the focused one to the
  // control before the next WS_GROUP; the first control starts a group in any case.
  std::size_t first = current;
  while (first > 0 && (children[first].style & WS_GROUP) == 0) --first;
  std::size_t end = current + 1;
  while (end < children.size() && (children[end].style & WS_GROUP) == 0) ++end;
  const std::size_t size = end - first;
  for (std::size_t step = 1; step < size; ++step) {
    // Going back adds size - step instead of subtracting, which keeps the unsigned sum from
    // wrapping below zero. In a group at 2 to 4, forward from 4 gives 2 + (2 + 1) % 3 = 2, and
    // back from 2 gives 2 + (0 + 2) % 3 = 4.
    const std::size_t offset = forward ? step : size - step;
    QWidget* candidate = children[first + (current - first + offset) % size].widget;
    if (candidate->isVisible() && candidate->isEnabled() &&
        candidate->focusPolicy() != Qt::NoFocus) {
      candidate->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  // True even when no other control could take the focus, so the arrow key stops here.
  return true;
}
