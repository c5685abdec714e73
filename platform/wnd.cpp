/*
 * Routes a window's messages and passes calls for its text, state and geometry to the backend
 * window behind m_hWnd. SendMessage enters WindowProc, which records the message in
 * m_currentMessage and looks for a map entry; without one, a command goes to the application, and
 * whatever is still unhandled goes to DefWindowProc. A handler that calls Default hands the
 * recorded message to that same default processing. Methods that take a control number find the
 * child in m_children first, then act on the child's own handle.
 */
#include "platform/wnd.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/menu.h"
#include "platform/win_app.h"

CWnd::CWnd() = default;

// Defined here because destroying m_systemMenu needs the complete CMenu, which the header only
// declares.
CWnd::~CWnd() = default;

CWnd* CWnd::GetDlgItem(int nID) const {
  // When controls share an identifier, the first in template order is found.
  for (const std::unique_ptr<CWnd>& child : m_children) {
    if (child->m_id == nID) return child.get();
  }
  return nullptr;
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  if (lpszStringBuf == nullptr || nMaxCount < 1) return 0;
  const auto maxBytes = static_cast<std::size_t>(nMaxCount - 1);
  // Every character gives at least one CP932 byte, so the first maxBytes + 1 characters reach
  // past what the read keeps: its cost is bounded by the read, not by the length of the text.
  const std::string copied =
      m_hWnd != nullptr
          ? Utf16ToCp932Prefix(backend::ReadWindowText(m_hWnd, maxBytes + 1), maxBytes)
          : std::string();
  std::memcpy(lpszStringBuf, copied.data(), copied.size());
  // At most maxBytes were copied, so the terminator fits: nMaxCount 1 gives maxBytes 0 and writes
  // only the terminator.
  lpszStringBuf[copied.size()] = '\0';
  return static_cast<int>(copied.size());
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (m_hWnd == nullptr) return;
  backend::WriteWindowText(m_hWnd, Cp932ToUtf16(lpszString != nullptr ? lpszString : ""));
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
  if (CWnd* control = GetDlgItem(nID); control != nullptr) control->SetWindowText(lpszString);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon != FALSE ? ICON_BIG : ICON_SMALL,
                                             reinterpret_cast<LPARAM>(hIcon)));
}

HWND CWnd::CheckOf(int nID) const {
  const CWnd* control = GetDlgItem(nID);
  if (control == nullptr || control->m_hWnd == nullptr) return nullptr;
  return control->m_value == ControlValue::kCheck ? control->m_hWnd : nullptr;
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
  const HWND button = CheckOf(nIDButton);
  return button != nullptr &&
                 backend::ReadControlState(button) == static_cast<int>(BST_CHECKED)
             ? BST_CHECKED
             : BST_UNCHECKED;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
  const HWND button = CheckOf(nIDButton);
  if (button == nullptr) return;
  backend::WriteControlState(
      button, static_cast<int>(nCheck == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED));
}

void CWnd::Invalidate(BOOL) {
  if (m_hWnd != nullptr) backend::InvalidateWindow(m_hWnd);
}

BOOL CWnd::IsIconic() const {
  return m_hWnd != nullptr && backend::IsWindowIconic(m_hWnd) ? TRUE : FALSE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = m_hWnd != nullptr ? backend::WindowClientRect(m_hWnd) : RECT{};
}

CMenu* CWnd::GetSystemMenu(BOOL) {
  const HMENU menu = m_hWnd != nullptr ? backend::WindowSystemMenu(m_hWnd) : nullptr;
  if (menu == nullptr) return nullptr;
  // The wrapper is kept while the handle stays the same; a different handle replaces it, and
  // pointers returned earlier then dangle.
  if (m_systemMenu == nullptr || m_systemMenu->m_hMenu != menu) {
    m_systemMenu.reset(new CMenu(menu));
  }
  return m_systemMenu.get();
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
  // A handler may send this window another message before it calls Default, so the outer message
  // is saved here and put back at the end.
  const Message outer = std::exchange(m_currentMessage, Message{message, wParam, lParam});
  // For WM_COMMAND, a wParam of 0x00000001 splits into code 0 and identifier 1; other messages are
  // looked up with zeros.
  const UINT code = message == WM_COMMAND ? HIWORD(wParam) : 0;
  const UINT id = message == WM_COMMAND ? LOWORD(wParam) : 0;
  // Stays 0 for a command the application's map handles.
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
  return m_hWnd != nullptr ? backend::WindowDefaultProc(m_hWnd, message, wParam, lParam) : 0;
}

void SendDrawItem(CWnd& owner, int id, HWND control, HDC hDC, const RECT& rect) {
  // Lives in this stack frame, which outlasts the synchronous SendMessage; a handler must not keep
  // the pointer.
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_STATIC;
  item.CtlID = static_cast<UINT>(id);
  item.itemAction = ODA_DRAWENTIRE;
  item.hwndItem = control;
  item.hDC = hDC;
  item.rcItem = rect;
  owner.SendMessage(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
}
