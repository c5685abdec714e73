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
#include "platform/qt/device_context.h"
#include "platform/qt/handles.h"

namespace {

WPARAM CommandParam(int id, UINT code) {
  return MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
}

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

DialogWidget::DialogWidget(CDialog& dialog, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_dialog(dialog) {}

void DialogWidget::SetControls(DialogPlan plan, std::vector<BuiltControl> controls) {
  m_plan = std::move(plan);
  m_controls = std::move(controls);
}

void DialogWidget::End(int result) {
  m_ended = true;
  m_result = result;
  done(result);
}

void DialogWidget::Lose() {
  if (m_ended) return;
  ButtonClicked(IDCANCEL);
  if (!m_ended) End(IDCANCEL);
}

void DialogWidget::PaintDefault() {
  if (m_paintEvent != nullptr) QDialog::paintEvent(m_paintEvent);
}

void DialogWidget::DrawItem(int id, QWidget& control) {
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
  return QDialog::eventFilter(watched, event);
}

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
  if (!key || *key == DialogKey::kTab || *key == DialogKey::kShiftTab) return false;
  DialogFocus state;
  const QWidget* focused = focusWidget();
  for (std::size_t i = 0; i < m_controls.size(); ++i) {
    if (m_controls[i].widget == focused) state.focus = i;
  }
  state.canFocus = [this](std::size_t index) {
    const QWidget* widget = m_controls[index].widget;
    return widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
  };
  if (m_plan.defaultButton)
    state.defaultEnabled = m_controls[*m_plan.defaultButton].widget->isEnabled();
  const DialogKeyAction action = DialogKeyActionFor(m_plan, *key, state);
  switch (action.kind) {
    case DialogKeyAction::Kind::kNone:
      return false;
    case DialogKeyAction::Kind::kTaken:
      return true;
    case DialogKeyAction::Kind::kFocus:
      m_controls[action.focus].widget->setFocus(Qt::OtherFocusReason);
      return true;
    case DialogKeyAction::Kind::kMessage:
      m_dialog.SendMessage(action.message,
                           action.message == WM_CONTEXTMENU
                               ? reinterpret_cast<WPARAM>(HandleOf(this))
                               : action.wParam,
                           action.lParam);
      return true;
  }
  return false;
}

void DialogWidget::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // A frame without a maximise box keeps its size whoever asks (Qt's own title bar on
  // Wayland offers the button all the same): the request is undone once it has settled.
  if (event->type() == QEvent::WindowStateChange && isMaximized() &&
      !windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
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
  m_dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(HandleOf(this)),
                       MAKELPARAM(at.x(), at.y()));
  event->accept();
}
