#include "platform/wnd.h"

#include <utility>

#include "platform/menu.h"
#include "platform/win_app.h"

CWnd::CWnd() = default;

CWnd::~CWnd() = default;

CWnd* CWnd::GetDlgItem(int nID) const {
  for (const std::unique_ptr<CWnd>& child : m_children) {
    if (child->m_id == nID) return child.get();
  }
  return nullptr;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon != FALSE ? ICON_BIG : ICON_SMALL,
                                             reinterpret_cast<LPARAM>(hIcon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowProc(message, wParam, lParam);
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
