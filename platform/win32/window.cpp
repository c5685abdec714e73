#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "platform/codepage/codepage.h"
#include "platform/menu.h"
#include "platform/win32/wide_text.h"
#include "platform/wnd.h"

namespace {

// The window's text, at most `maxUnits` UTF-16 code units of its start. A read of at most n
// CP932 bytes looks at no more than n + 1 characters, so it asks for 2 * (n + 1) units (a
// surrogate pair is two units and one character): its cost is bounded by the read, not by the
// length of the field.
std::wstring WindowTextOf(HWND hWnd, std::size_t maxUnits) {
  const int length = GetWindowTextLengthW(hWnd);
  if (length <= 0) return {};
  const std::size_t wanted = std::min(static_cast<std::size_t>(length), maxUnits);
  std::wstring text(wanted + 1, L'\0');
  const int copied = GetWindowTextW(hWnd, text.data(), static_cast<int>(wanted + 1));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

bool IsEditControl(HWND hWnd) {
  wchar_t className[16] = {};
  return GetClassNameW(hWnd, className, 16) > 0 && lstrcmpiW(className, L"Edit") == 0;
}

}  // namespace

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  if (lpszStringBuf == nullptr || nMaxCount < 1) return 0;
  const auto maxBytes = static_cast<std::size_t>(nMaxCount - 1);
  const std::string text =
      m_hWnd != nullptr ? Cp932FromWide(WindowTextOf(m_hWnd, 2 * (maxBytes + 1))) : std::string();
  const std::string_view copied = TruncateCp932(text, maxBytes);
  std::memcpy(lpszStringBuf, copied.data(), copied.size());
  lpszStringBuf[copied.size()] = '\0';
  return static_cast<int>(copied.size());
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (m_hWnd == nullptr) return;
  const std::wstring text = WideFromCp932(lpszString != nullptr ? lpszString : "");
  if (!IsEditControl(m_hWnd)) {
    SetWindowTextW(m_hWnd, text.c_str());
    return;
  }
  // An edit field's text is replaced as one step its undo takes back, and the field then shows
  // the text's beginning.
  SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
  SendMessageW(m_hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(m_hWnd, EM_SETSEL, 0, 0);
  SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
}

void CWnd::Invalidate(BOOL bErase) {
  if (m_hWnd != nullptr) InvalidateRect(m_hWnd, nullptr, bErase);
}

BOOL CWnd::IsIconic() const { return m_hWnd != nullptr && ::IsIconic(m_hWnd) ? TRUE : FALSE; }

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = RECT{};
  if (m_hWnd != nullptr) ::GetClientRect(m_hWnd, lpRect);
}

CMenu* CWnd::GetSystemMenu(BOOL) {
  if (m_hWnd == nullptr) return nullptr;
  const HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE);
  if (systemMenu == nullptr) return nullptr;
  if (m_systemMenu == nullptr) m_systemMenu = std::make_unique<CMenu>();
  if (m_systemMenu->m_hMenu != systemMenu) {
    // The object stands for the window's own menu, which the window destroys itself.
    DestroyMenu(std::exchange(m_systemMenu->m_hMenu, systemMenu));
  }
  return m_systemMenu.get();
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A control's default processing is its own class's window procedure.
  if (m_hWnd == nullptr) return 0;
  return SendMessageW(m_hWnd, message, wParam, lParam);
}
