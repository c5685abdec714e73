#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog.h"
#include "platform/dialog_plan.h"
#include "platform/modal_loop.h"
#include "platform/system_menu.h"
#include "platform/web/handles.h"
#include "platform/web/page.h"
#include "platform/web/window_state.h"

namespace {

// What a page can do of the standard entries of a system menu: close the window, without the
// desktop's shortcut. Restoring, moving, sizing, minimising and maximising the page are the
// browser's.
std::string CloseEntryText() {
  for (const StandardSystemMenuEntry& entry : StandardSystemMenuEntries()) {
    if (entry.command == SC_CLOSE) {
      const std::string_view text = StandardSystemMenuText(entry);
      return std::string(text.substr(0, text.find('\t')));
    }
  }
  return {};
}

// Shows the system menu of `hWnd` at the page point x, y (-1, -1: under the title bar's icon)
// and sends the chosen command to its dialog as WM_SYSCOMMAND, with the pointer's packed point
// when the pointer chose it, 0 from the keyboard.
void TrackSystemMenu(HWND hWnd, int x, int y) {
  const HMENU menu = backend::WindowSystemMenu(hWnd);
  CWnd* dialog = StateOf(hWnd).dialog;
  if (menu == nullptr || dialog == nullptr) return;
  const page::MenuChoice choice = page::TrackMenu(PageHandleOf(hWnd), PageHandleOf(menu), x, y);
  if (choice.command == 0) return;
  dialog->SendMessage(WM_SYSCOMMAND, choice.command, choice.byPointer ? choice.point : 0);
}

}  // namespace

namespace backend {

std::u16string ReadWindowText(HWND hWnd, std::size_t maxCharacters) {
  // A character is at most two units: asking for twice as many units reaches them all.
  const std::u16string units = page::GetText(PageHandleOf(hWnd), 2 * maxCharacters);
  return units.substr(0, Utf16PrefixUnits(units, maxCharacters));
}

void WriteWindowText(HWND hWnd, std::u16string_view text) {
  if (StateOf(hWnd).button) {
    page::SetText(PageHandleOf(hWnd), Utf8ToUtf16(SplitAccessKey(Utf16ToUtf8(text)).shown));
    return;
  }
  page::SetText(PageHandleOf(hWnd), text);
  // A program's write is one step of a field's undo, which the face's dialog manager keeps.
  ModalLoop::Written(hWnd, text);
}

bool ReadButtonCheck(HWND hWnd) { return page::GetCheck(PageHandleOf(hWnd)); }

void WriteButtonCheck(HWND hWnd, bool checked) { page::SetCheck(PageHandleOf(hWnd), checked); }

bool IsWindowIconic(HWND) {
  // A page is never minimised as a window: the browser shows or hides it whole.
  return false;
}

RECT WindowClientRect(HWND hWnd) {
  int width = 0;
  int height = 0;
  page::ClientSize(PageHandleOf(hWnd), width, height);
  RECT rect;
  rect.right = width;
  rect.bottom = height;
  return rect;
}

HMENU WindowSystemMenu(HWND hWnd) {
  WindowState& state = StateOf(hWnd);
  if (!state.isDialog || (state.style & WS_SYSMENU) == 0) return nullptr;
  if (state.systemMenu == nullptr) {
    state.systemMenu = MenuHandleOf(page::CreateMenu());
    page::AppendMenuEntry(PageHandleOf(state.systemMenu), SC_CLOSE, CloseEntryText());
  }
  return state.systemMenu;
}

void InvalidateWindow(HWND hWnd) {
  WindowState& state = StateOf(hWnd);
  // The modal loop has the owner draw it once the message being handled is done.
  if (state.ownerDrawn) state.invalid = true;
}

LRESULT WindowDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowState& state = StateOf(hWnd);
  switch (message) {
    case WM_SETICON: {
      HICON& slot = wParam == ICON_BIG ? state.bigIcon : state.smallIcon;
      const HICON previous = std::exchange(slot, reinterpret_cast<HICON>(lParam));
      // The title bar shows the small icon, or the big one without it.
      const HICON shown = state.smallIcon != nullptr ? state.smallIcon : state.bigIcon;
      if (state.isDialog) page::SetIcon(PageHandleOf(hWnd), shown != nullptr ? shown->id : 0);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_ICONERASEBKGND:
      return TRUE;
    case WM_CONTEXTMENU:
      TrackSystemMenu(hWnd, static_cast<std::int16_t>(lParam & 0xFFFF),
                      static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:
          if (state.dialog != nullptr) state.dialog->SendMessage(WM_CLOSE);
          return 0;
        case SC_KEYMENU:
          TrackSystemMenu(hWnd, -1, -1);
          return 0;
        default:
          // Moving, sizing, minimising and maximising a page are the browser's.
          return 0;
      }
    default:
      return 0;
  }
}

}  // namespace backend
