#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "platform/codepage/codepage.h"
#include "platform/menu.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/device_context.h"
#include "platform/qt/handles.h"
#include "platform/qt/icon_resource.h"
#include "platform/wnd.h"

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
    edit->setText(text);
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

// Enables the standard entries of `menu`, the system menu of `widget` (a window with
// `style`), that the window can carry out now.
void UpdateSystemMenu(QMenu& menu, const QWidget& widget, DWORD style) {
  const bool minimized = widget.isMinimized();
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
  const std::string text =
      m_hWnd != nullptr ? ToAnsi(WidgetText(*WidgetOf(m_hWnd))) : std::string();
  const std::string_view copied = TruncateCp932(text, static_cast<std::size_t>(nMaxCount - 1));
  std::memcpy(lpszStringBuf, copied.data(), copied.size());
  lpszStringBuf[copied.size()] = '\0';
  return static_cast<int>(copied.size());
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (m_hWnd == nullptr) return;
  SetWidgetText(*WidgetOf(m_hWnd), FromAnsi(lpszString != nullptr ? lpszString : ""));
}

BOOL CWnd::IsIconic() const {
  return m_hWnd != nullptr && WidgetOf(m_hWnd)->isMinimized() ? TRUE : FALSE;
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
    const QAction* chosen = qmenu.exec(at);
    if (chosen != nullptr) SendMessage(WM_SYSCOMMAND, CommandOf(*chosen), 0);
  };
  switch (message) {
    case WM_SETICON: {
      // The window shows one icon made of the distinct pictures of big and small; it is
      // rebuilt only when that set changes (setting the small icon to the big one's picture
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
          if (picture != nullptr) icon.addPixmap(QPixmap::fromImage(picture->image));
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
    case WM_CONTEXTMENU:
      trackSystemMenu(QPoint(static_cast<std::int16_t>(lParam & 0xFFFF),
                             static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)));
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MOVE:
          if (QWindow* window = widget->windowHandle()) window->startSystemMove();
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
