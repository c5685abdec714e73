#include "platform/wnd.h"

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
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ansi_text.h"
#include "platform/codepage/codepage.h"
#include "platform/device_context.h"
#include "platform/icon_resource.h"
#include "platform/menu.h"
#include "platform/win_app.h"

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

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() = default;

CWnd* CWnd::GetDlgItem(int nID) const {
  for (const std::unique_ptr<CWnd>& child : m_children) {
    if (child->m_id == nID) return child.get();
  }
  return nullptr;
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  if (lpszStringBuf == nullptr || nMaxCount < 1) return 0;
  const std::string text = m_widget != nullptr ? ToAnsi(WidgetText(*m_widget)) : std::string();
  const std::string_view copied = TruncateCp932(text, static_cast<std::size_t>(nMaxCount - 1));
  std::memcpy(lpszStringBuf, copied.data(), copied.size());
  lpszStringBuf[copied.size()] = '\0';
  return static_cast<int>(copied.size());
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (m_widget == nullptr) return;
  SetWidgetText(*m_widget, FromAnsi(lpszString != nullptr ? lpszString : ""));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon != FALSE ? ICON_BIG : ICON_SMALL,
                                             reinterpret_cast<LPARAM>(hIcon)));
}

BOOL CWnd::IsIconic() const {
  return m_widget != nullptr && (m_reportIconic || m_widget->isMinimized()) ? TRUE : FALSE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = RECT{};
  if (m_widget == nullptr) return;
  lpRect->right = m_widget->width();
  lpRect->bottom = m_widget->height();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowProc(message, wParam, lParam);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
  if (m_widget == nullptr || !m_widget->isWindow() || (m_style & WS_SYSMENU) == 0) {
    return nullptr;
  }
  if (bRevert != FALSE) {
    m_systemMenu.reset();
    return nullptr;
  }
  if (m_systemMenu == nullptr) {
    m_systemMenu = std::make_unique<CMenu>();
    QMenu& menu = *m_systemMenu->m_menu;
    for (const SystemMenuEntry& entry : kSystemMenuEntries) {
      if (entry.command == SC_CLOSE) menu.addSeparator();
      QAction* action = menu.addAction(QString::fromUtf8(entry.text));
      action->setData(entry.command);
    }
  }
  return m_systemMenu.get();
}

void CWnd::OnPaint() { Default(); }

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }

LRESULT CWnd::Default() {
  return DefWindowProc(m_currentMessage.message, m_currentMessage.wParam, m_currentMessage.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const Message outer = std::exchange(m_currentMessage, Message{message, wParam, lParam});
  const UINT code = message == WM_COMMAND ? HIWORD(wParam) : 0;
  const UINT id = message == WM_COMMAND ? LOWORD(wParam) : 0;
  LRESULT result = 0;
  if (const MessageMapEntry* entry = FindMessageEntry(message, code, id)) {
    result = CallHandler(*entry, wParam, lParam);
  } else if (message != WM_COMMAND || AfxGetApp() == nullptr ||
             AfxGetApp()->OnCmdMsg(id, code) == FALSE) {
    result = DefWindowProc(message, wParam, lParam);
  }
  m_currentMessage = outer;
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_widget == nullptr) return 0;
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
        m_widget->setWindowIcon(icon);
      }
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_ICONERASEBKGND: {
      if (auto* dc = reinterpret_cast<HDC>(wParam)) {
        dc->painter.fillRect(m_widget->rect(),
                             m_widget->palette().brush(m_widget->backgroundRole()));
      }
      return TRUE;
    }
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MOVE:
          if (QWindow* window = m_widget->windowHandle()) window->startSystemMove();
          return 0;
        case SC_MINIMIZE:
          if ((m_style & WS_MINIMIZEBOX) != 0) m_widget->showMinimized();
          return 0;
        case SC_MAXIMIZE:
          if ((m_style & WS_MAXIMIZEBOX) != 0) m_widget->showMaximized();
          return 0;
        case SC_RESTORE:
          m_widget->showNormal();
          m_widget->activateWindow();
          return 0;
        case SC_CLOSE:
          SendMessage(WM_CLOSE);
          return 0;
        case SC_KEYMENU: {
          const QPoint origin = m_widget->mapToGlobal(QPoint(0, 0));
          TrackSystemMenu(origin.x(), origin.y());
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

void CWnd::TrackSystemMenu(int x, int y) {
  CMenu* menu = GetSystemMenu(FALSE);
  if (menu == nullptr) return;
  UpdateSystemMenu();
  const QAction* chosen = menu->m_menu->exec(QPoint(x, y));
  if (chosen != nullptr) SendMessage(WM_SYSCOMMAND, CommandOf(*chosen), 0);
}

void CWnd::UpdateSystemMenu() {
  if (m_systemMenu == nullptr || m_widget == nullptr) return;
  const bool minimized = m_widget->isMinimized();
  const bool maximized = m_widget->isMaximized();
  for (QAction* action : m_systemMenu->m_menu->actions()) {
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
        action->setEnabled((m_style & WS_MINIMIZEBOX) != 0 && !minimized);
        break;
      case SC_MAXIMIZE:
        action->setEnabled((m_style & WS_MAXIMIZEBOX) != 0 && !maximized);
        break;
      default:
        break;
    }
  }
}
