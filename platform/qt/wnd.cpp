#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QStringView>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog.h"
#include "platform/qt/device_context.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/edit_history.h"
#include "platform/qt/handles.h"
#include "platform/qt/icon_resource.h"
#include "platform/qt/x11_window.h"
#include "platform/system_menu.h"

namespace {

QString WidgetText(const QWidget& widget) {
  if (widget.isWindow()) return widget.windowTitle();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  return {};
}

void SetWidgetText(QWidget& widget, const QString& text) {
  if (widget.isWindow()) {
    widget.setWindowTitle(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    // One step of the field's undo history (Ctrl+Z brings back what it held), and the field
    // shows the new text from its start, as an edit control does.
    WriteField(*edit, text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
    label->setText(text);
  }
}

UINT CommandOf(const QAction& action) { return action.data().toUInt(); }

// Whether `widget` is minimised as the desktop sees it. Qt reports what was asked for; on X11
// the window manager's word counts, so that without one nothing stays "minimised".
bool IsMinimized(QWidget& widget) {
  if (!widget.isMinimized()) return false;
  const QWindow* window = widget.windowHandle();
  const std::optional<bool> iconic = window != nullptr ? X11Iconic(*window) : std::nullopt;
  return iconic.value_or(true);
}

// Notes whether the entry a menu hands back was chosen with the mouse or from the keyboard:
// whichever of the two last reached the menu.
class ChoiceWatcher final : public QObject {
 public:
  bool byMouse = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) byMouse = true;
    if (event->type() == QEvent::KeyPress) byMouse = false;
    return QObject::eventFilter(watched, event);
  }
};

// Enables the standard entries of `menu`, the system menu of `widget` (a window with
// `style`), that the window can carry out now.
void UpdateSystemMenu(QMenu& menu, QWidget& widget, DWORD style) {
  const bool minimized = IsMinimized(widget);
  // A request to minimise that nothing carried out is forgotten, so that the window may be
  // asked again.
  if (!minimized && widget.isMinimized()) {
    widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
  }
  const bool maximized = widget.isMaximized();
  for (QAction* action : menu.actions()) {
    const UINT command = CommandOf(*action);
    // Only the standard entries follow the window's state; the dialog's own stay as they are.
    if (action->isSeparator() || (command & 0xF000) != 0xF000) continue;
    action->setEnabled(StandardSystemMenuEntryEnabled(command, style, minimized, maximized));
  }
}

// The system menu of `window` with its standard entries, made on first use; nullptr when the
// window has no WS_SYSMENU.
QMenu* SystemMenuOf(DialogWidget& window) {
  DialogWidget::WindowState& state = window.State();
  if ((state.style & WS_SYSMENU) == 0) return nullptr;
  if (state.systemMenu == nullptr) {
    state.systemMenu = std::make_unique<QMenu>();
    for (const StandardSystemMenuEntry& entry : StandardSystemMenuEntries()) {
      if (entry.command == SC_CLOSE) state.systemMenu->addSeparator();
      const std::string_view text = StandardSystemMenuText(entry);
      QAction* action = state.systemMenu->addAction(
          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
      action->setData(entry.command);
    }
  }
  return state.systemMenu.get();
}

// Shows the system menu of `window` with its top-left corner at the screen point `at` and
// sends the chosen command to the dialog as WM_SYSCOMMAND.
void TrackSystemMenu(DialogWidget& window, QPoint at) {
  QMenu* menu = SystemMenuOf(window);
  if (menu == nullptr) return;
  UpdateSystemMenu(*menu, window, window.State().style);
  ChoiceWatcher watcher;
  menu->installEventFilter(&watcher);
  const QAction* chosen = menu->exec(at);
  menu->removeEventFilter(&watcher);
  if (chosen == nullptr) return;
  // A choice with the mouse carries the pointer's screen point, one from the keyboard 0.
  LPARAM where = 0;
  if (watcher.byMouse) {
    const QPoint pointer = QCursor::pos();
    where = MAKELPARAM(pointer.x(), pointer.y());
  }
  window.Dialog().SendMessage(WM_SYSCOMMAND, CommandOf(*chosen), where);
}

// WM_SETICON: the window shows one icon made of the sizes of the distinct icons big and small;
// it is rebuilt only when that set changes (setting the small icon to the big one's picture
// changes nothing the desktop sees). Returns the icon replaced.
HICON SetWindowIcon(DialogWidget& window, WPARAM which, HICON icon) {
  DialogWidget::WindowState& state = window.State();
  const auto pictures = [&state] {
    return std::pair{
        state.bigIcon != nullptr ? state.bigIcon : state.smallIcon,
        state.smallIcon != state.bigIcon && state.bigIcon != nullptr ? state.smallIcon : nullptr};
  };
  const auto before = pictures();
  HICON& slot = which == ICON_BIG ? state.bigIcon : state.smallIcon;
  const HICON previous = std::exchange(slot, icon);
  if (const auto after = pictures(); after != before) {
    QIcon windowIcon;
    for (const HICON picture : {after.first, after.second}) {
      if (picture == nullptr) continue;
      for (const QImage& size : picture->WindowPictures()) {
        windowIcon.addPixmap(QPixmap::fromImage(size));
      }
    }
    window.setWindowIcon(windowIcon);
  }
  return previous;
}

// The default processing of the system commands for `window`.
LRESULT SysCommand(DialogWidget& window, WPARAM command, LPARAM lParam) {
  const DWORD style = window.State().style;
  switch (command & 0xFFF0) {
    case SC_MOVE:
      // From the keyboard (lParam 0): the window manager's keyboard move where it has one;
      // otherwise the window follows the pointer.
      if (QWindow* handle = window.windowHandle();
          handle != nullptr && (lParam != 0 || !X11StartKeyboardMove(*handle))) {
        handle->startSystemMove();
      }
      return 0;
    case SC_MINIMIZE:
      if ((style & WS_MINIMIZEBOX) != 0) window.showMinimized();
      return 0;
    case SC_MAXIMIZE:
      if ((style & WS_MAXIMIZEBOX) != 0) window.showMaximized();
      return 0;
    case SC_RESTORE:
      window.showNormal();
      window.activateWindow();
      return 0;
    case SC_CLOSE:
      window.Dialog().SendMessage(WM_CLOSE);
      return 0;
    case SC_KEYMENU:
      TrackSystemMenu(window, window.mapToGlobal(QPoint(0, 0)));
      return 0;
    default:
      // SC_SIZE among them: the windows here have a fixed size.
      return 0;
  }
}

}  // namespace

namespace backend {

std::u16string ReadWindowText(HWND hWnd, std::size_t maxCharacters) {
  const QString text = WidgetText(*WidgetOf(hWnd));
  const std::u16string_view units(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
  return std::u16string(units.substr(0, Utf16PrefixUnits(units, maxCharacters)));
}

void WriteWindowText(HWND hWnd, std::u16string_view text) {
  SetWidgetText(*WidgetOf(hWnd),
                QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void InvalidateWindow(HWND hWnd) { WidgetOf(hWnd)->update(); }

// By the widget's kind: a checkable button (a check box) holds its check; any other widget
// holds no state.
int ReadControlState(HWND hWnd) {
  const auto* button = qobject_cast<const QAbstractButton*>(WidgetOf(hWnd));
  if (button == nullptr || !button->isCheckable()) return 0;
  return static_cast<int>(button->isChecked() ? BST_CHECKED : BST_UNCHECKED);
}

void WriteControlState(HWND hWnd, int state) {
  auto* button = qobject_cast<QAbstractButton*>(WidgetOf(hWnd));
  if (button != nullptr && button->isCheckable()) {
    button->setChecked(state == static_cast<int>(BST_CHECKED));
  }
}

bool IsWindowIconic(HWND hWnd) { return IsMinimized(*WidgetOf(hWnd)); }

RECT WindowClientRect(HWND hWnd) {
  const QWidget& widget = *WidgetOf(hWnd);
  RECT rect;
  rect.right = widget.width();
  rect.bottom = widget.height();
  return rect;
}

HMENU WindowSystemMenu(HWND hWnd) {
  auto* window = dynamic_cast<DialogWidget*>(WidgetOf(hWnd));
  QMenu* menu = window != nullptr ? SystemMenuOf(*window) : nullptr;
  return menu != nullptr ? HandleOf(menu) : nullptr;
}

LRESULT WindowDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  QWidget* const widget = WidgetOf(hWnd);
  if (message == WM_ICONERASEBKGND) {
    if (auto* dc = reinterpret_cast<HDC>(wParam)) {
      dc->painter.fillRect(widget->rect(), widget->palette().brush(widget->backgroundRole()));
    }
    return TRUE;
  }
  // The rest is what a dialog's window does.
  auto* window = dynamic_cast<DialogWidget*>(widget);
  if (window == nullptr) return 0;
  switch (message) {
    case WM_SETICON:
      return reinterpret_cast<LRESULT>(
          SetWindowIcon(*window, wParam, reinterpret_cast<HICON>(lParam)));
    case WM_CONTEXTMENU: {
      const QPoint at(static_cast<std::int16_t>(lParam & 0xFFFF),
                      static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
      // -1, -1 comes from the keyboard: the menu opens where Alt+Space opens it.
      TrackSystemMenu(*window, at == QPoint(-1, -1) ? window->mapToGlobal(QPoint(0, 0)) : at);
      return 0;
    }
    case WM_SYSCOMMAND:
      return SysCommand(*window, wParam, lParam);
    default:
      return 0;
  }
}

}  // namespace backend
