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
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/codepage/codepage.h"
#include "platform/menu.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/device_context.h"
#include "platform/qt/handles.h"
#include "platform/qt/icon_resource.h"
#include "platform/qt/x11_window.h"
#include "platform/wnd.h"

namespace {

QString WidgetText(const QWidget& widget) {
  if (widget.isWindow()) return widget.windowTitle();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  return {};
}

// The first maxBytes + 1 characters of `text` (a surrogate pair is one character). Every
// character becomes at least one CP932 byte, so a read of at most maxBytes bytes never looks
// further, and converting only this prefix keeps the cost of a read bounded by the read, not
// by the length of the field.
QStringView ReadablePrefix(const QString& text, std::size_t maxBytes) {
  qsizetype units = 0;
  for (std::size_t characters = 0; characters <= maxBytes && units < text.size(); ++characters) {
    units += text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                     text.at(units + 1).isLowSurrogate()
                 ? 2
                 : 1;
  }
  return QStringView(text).left(units);
}

void SetWidgetText(QWidget& widget, const QString& text) {
  if (widget.isWindow()) {
    widget.setWindowTitle(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    // One step of the field's undo history (Ctrl+Z brings back what it held), and the field
    // shows the new text from its start, as an edit control does.
    edit->selectAll();
    edit->insert(text);
    edit->setCursorPosition(0);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
    label->setText(text);
  }
}

struct SystemMenuEntry {
  UINT command = 0;
  const char* text = nullptr;
};

// The standard entries of a system menu, in order; a separator stands before Close.
constexpr SystemMenuEntry kSystemMenuEntries[] = {
    {SC_RESTORE, "元のサイズに戻す(&R)"},  // Restore
    {SC_MOVE, "移動(&M)"},                 // Move
    {SC_SIZE, "サイズ変更(&S)"},           // Size
    {SC_MINIMIZE, "最小化(&N)"},           // Minimise
    {SC_MAXIMIZE, "最大化(&X)"},           // Maximise
    {SC_CLOSE, "閉じる(&C)\tAlt+F4"},      // Close
};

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
    if (action->isSeparator()) continue;
    switch (CommandOf(*action)) {
      case SC_RESTORE:
        action->setEnabled(minimized || maximized);
        break;
      case SC_MOVE:
        action->setEnabled(!minimized && !maximized);
        break;
      case SC_SIZE:
        // The windows here keep the size their template gives them.
        action->setEnabled(false);
        break;
      case SC_MINIMIZE:
        action->setEnabled((style & WS_MINIMIZEBOX) != 0 && !minimized);
        break;
      case SC_MAXIMIZE:
        action->setEnabled((style & WS_MAXIMIZEBOX) != 0 && !maximized);
        break;
      default:
        break;
    }
  }
}

}  // namespace

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  if (lpszStringBuf == nullptr || nMaxCount < 1) return 0;
  const auto maxBytes = static_cast<std::size_t>(nMaxCount - 1);
  const std::string text = m_hWnd != nullptr
                               ? ToAnsi(ReadablePrefix(WidgetText(*WidgetOf(m_hWnd)), maxBytes))
                               : std::string();
  const std::string_view copied = TruncateCp932(text, maxBytes);
  std::memcpy(lpszStringBuf, copied.data(), copied.size());
  lpszStringBuf[copied.size()] = '\0';
  return static_cast<int>(copied.size());
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (m_hWnd == nullptr) return;
  SetWidgetText(*WidgetOf(m_hWnd), FromAnsi(lpszString != nullptr ? lpszString : ""));
}

void CWnd::Invalidate(BOOL) {
  if (m_hWnd != nullptr) WidgetOf(m_hWnd)->update();
}

BOOL CWnd::IsIconic() const {
  return m_hWnd != nullptr && IsMinimized(*WidgetOf(m_hWnd)) ? TRUE : FALSE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = RECT{};
  if (m_hWnd == nullptr) return;
  const QWidget& widget = *WidgetOf(m_hWnd);
  lpRect->right = widget.width();
  lpRect->bottom = widget.height();
}

CMenu* CWnd::GetSystemMenu(BOOL) {
  if (m_hWnd == nullptr || !WidgetOf(m_hWnd)->isWindow() || (m_style & WS_SYSMENU) == 0) {
    return nullptr;
  }
  if (m_systemMenu == nullptr) {
    m_systemMenu = std::make_unique<CMenu>();
    QMenu& menu = *MenuOf(m_systemMenu->m_hMenu);
    for (const SystemMenuEntry& entry : kSystemMenuEntries) {
      if (entry.command == SC_CLOSE) menu.addSeparator();
      QAction* action = menu.addAction(QString::fromUtf8(entry.text));
      action->setData(entry.command);
    }
  }
  return m_systemMenu.get();
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_hWnd == nullptr) return 0;
  QWidget* const widget = WidgetOf(m_hWnd);
  // Shows the system menu with its top-left corner at the screen point `at` and sends the
  // chosen command as WM_SYSCOMMAND.
  const auto trackSystemMenu = [this, widget](QPoint at) {
    CMenu* menu = GetSystemMenu(FALSE);
    if (menu == nullptr) return;
    QMenu& qmenu = *MenuOf(menu->m_hMenu);
    UpdateSystemMenu(qmenu, *widget, m_style);
    ChoiceWatcher watcher;
    qmenu.installEventFilter(&watcher);
    const QAction* chosen = qmenu.exec(at);
    qmenu.removeEventFilter(&watcher);
    if (chosen == nullptr) return;
    // A choice with the mouse carries the pointer's screen point, one from the keyboard 0.
    LPARAM where = 0;
    if (watcher.byMouse) {
      const QPoint pointer = QCursor::pos();
      where = static_cast<LPARAM>(
          (static_cast<std::uint32_t>(static_cast<std::uint16_t>(pointer.y())) << 16) |
          static_cast<std::uint16_t>(pointer.x()));
    }
    SendMessage(WM_SYSCOMMAND, CommandOf(*chosen), where);
  };
  switch (message) {
    case WM_SETICON: {
      // The window shows one icon made of the sizes of the distinct icons big and small; it
      // is rebuilt only when that set changes (setting the small icon to the big one's picture
      // changes nothing the desktop sees).
      const auto pictures = [this] {
        return std::pair{m_bigIcon != nullptr ? m_bigIcon : m_smallIcon,
                         m_smallIcon != m_bigIcon && m_bigIcon != nullptr ? m_smallIcon : nullptr};
      };
      const auto before = pictures();
      HICON& slot = wParam == ICON_BIG ? m_bigIcon : m_smallIcon;
      const HICON previous = std::exchange(slot, reinterpret_cast<HICON>(lParam));
      if (const auto after = pictures(); after != before) {
        QIcon icon;
        for (const HICON picture : {after.first, after.second}) {
          if (picture == nullptr) continue;
          for (const QImage& size : picture->WindowPictures()) {
            icon.addPixmap(QPixmap::fromImage(size));
          }
        }
        widget->setWindowIcon(icon);
      }
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_ICONERASEBKGND: {
      if (auto* dc = reinterpret_cast<HDC>(wParam)) {
        dc->painter.fillRect(widget->rect(), widget->palette().brush(widget->backgroundRole()));
      }
      return TRUE;
    }
    case WM_CONTEXTMENU: {
      const QPoint at(static_cast<std::int16_t>(lParam & 0xFFFF),
                      static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
      // -1, -1 comes from the keyboard: the menu opens where Alt+Space opens it.
      trackSystemMenu(at == QPoint(-1, -1) ? widget->mapToGlobal(QPoint(0, 0)) : at);
      return 0;
    }
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MOVE:
          // From the keyboard (lParam 0): the window manager's keyboard move where it has
          // one; otherwise the window follows the pointer.
          if (QWindow* window = widget->windowHandle();
              window != nullptr && (lParam != 0 || !X11StartKeyboardMove(*window))) {
            window->startSystemMove();
          }
          return 0;
        case SC_MINIMIZE:
          if ((m_style & WS_MINIMIZEBOX) != 0) widget->showMinimized();
          return 0;
        case SC_MAXIMIZE:
          if ((m_style & WS_MAXIMIZEBOX) != 0) widget->showMaximized();
          return 0;
        case SC_RESTORE:
          widget->showNormal();
          widget->activateWindow();
          return 0;
        case SC_CLOSE:
          SendMessage(WM_CLOSE);
          return 0;
        case SC_KEYMENU: {
          trackSystemMenu(widget->mapToGlobal(QPoint(0, 0)));
          return 0;
        }
        default:
          // SC_SIZE among them: the windows here have a fixed size.
          return 0;
      }
    default:
      return 0;
  }
}
