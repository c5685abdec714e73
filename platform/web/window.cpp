#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/codepage/codepage.h"
#include "platform/menu.h"
#include "platform/web/handles.h"
#include "platform/web/page.h"
#include "platform/wnd.h"

namespace {

// What a page can do of the standard entries of a system menu: close the window. Restoring,
// moving, sizing, minimising and maximising are the browser's, not the page's.
constexpr std::string_view kCloseEntry = "閉じる(&C)";

}  // namespace

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  if (lpszStringBuf == nullptr || nMaxCount < 1) return 0;
  const auto maxBytes = static_cast<std::size_t>(nMaxCount - 1);
  // Every character is at least one CP932 byte: a read never needs more than maxBytes + 1.
  const std::string utf8 =
      m_hWnd != nullptr ? page::GetText(PageHandleOf(m_hWnd), nMaxCount) : std::string();
  const std::string text = Utf8ToCp932Prefix(utf8, maxBytes).value_or(std::string());
  const std::string_view copied = TruncateCp932(text, maxBytes);
  std::memcpy(lpszStringBuf, copied.data(), copied.size());
  lpszStringBuf[copied.size()] = '\0';
  return static_cast<int>(copied.size());
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (m_hWnd == nullptr) return;
  page::SetText(PageHandleOf(m_hWnd), Cp932ToUtf8(lpszString != nullptr ? lpszString : ""));
}

BOOL CWnd::IsIconic() const {
  // A page is never minimised as a window: the browser shows or hides it whole.
  return FALSE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = RECT{};
  if (m_hWnd == nullptr) return;
  int width = 0;
  int height = 0;
  page::ClientSize(PageHandleOf(m_hWnd), width, height);
  lpRect->right = width;
  lpRect->bottom = height;
}

CMenu* CWnd::GetSystemMenu(BOOL) {
  if (m_hWnd == nullptr || m_id != 0 || (m_style & WS_SYSMENU) == 0) return nullptr;
  if (m_systemMenu == nullptr) {
    m_systemMenu = std::make_unique<CMenu>();
    page::AppendMenuEntry(PageHandleOf(m_systemMenu->m_hMenu), SC_CLOSE, std::string(kCloseEntry),
                          false);
  }
  return m_systemMenu.get();
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_hWnd == nullptr) return 0;
  // Shows the system menu at the page point x, y (-1, -1: under the title bar's icon) and
  // sends the chosen command as WM_SYSCOMMAND.
  const auto trackSystemMenu = [this](int x, int y) {
    CMenu* menu = GetSystemMenu(FALSE);
    if (menu == nullptr) return;
    const page::MenuChoice choice =
        page::TrackMenu(PageHandleOf(m_hWnd), PageHandleOf(menu->m_hMenu), x, y);
    if (choice.command == 0) return;
    SendMessage(WM_SYSCOMMAND, choice.command, choice.byPointer ? choice.point : 0);
  };
  switch (message) {
    case WM_SETICON: {
      HICON& slot = wParam == ICON_BIG ? m_bigIcon : m_smallIcon;
      const HICON previous = std::exchange(slot, reinterpret_cast<HICON>(lParam));
      // The title bar shows the small icon, or the big one without it.
      const HICON shown = m_smallIcon != nullptr ? m_smallIcon : m_bigIcon;
      page::SetIcon(PageHandleOf(m_hWnd), shown != nullptr ? shown->id : 0);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_ICONERASEBKGND:
      return TRUE;
    case WM_CONTEXTMENU:
      trackSystemMenu(static_cast<std::int16_t>(lParam & 0xFFFF),
                      static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:
          SendMessage(WM_CLOSE);
          return 0;
        case SC_KEYMENU:
          trackSystemMenu(-1, -1);
          return 0;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
