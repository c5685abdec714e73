/*
 * Answers the backend's window calls from the fields of WindowHandle, with no real window behind
 * them. Writes change those fields, and text writes also go to ModalLoop for the undo record.
 * WindowDefaultProc gives the default handling of a few messages and passes menu requests to
 * TrackSystemMenu.
 */
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog.h"
#include "platform/headless/handles.h"
#include "platform/headless/session.h"
#include "platform/modal_loop.h"
#include "platform/system_menu.h"

namespace {

// Whether the window of `style` can carry out the system command now: a window here is never
// minimised or maximised.
bool CanDo(UINT command, DWORD style) {
  return StandardSystemMenuEntryEnabled(command, style, false, false);
}

}  // namespace

namespace backend {

std::u16string ReadWindowText(HWND hWnd, std::size_t maxCharacters) {
  const std::u16string_view text = hWnd->text;
  return std::u16string(text.substr(0, Utf16PrefixUnits(text, maxCharacters)));
}

void WriteWindowText(HWND hWnd, std::u16string_view text) {
  // A new text puts a field's caret back at the start.
  if (hWnd->controlClass == ControlClass::kEdit && !hWnd->isDialog) hWnd->caret = 0;
  hWnd->text = std::u16string(text);
  // A program's write is one step of a field's undo, which the face's dialog manager keeps.
  ModalLoop::Written(hWnd, text);
}

int ReadControlState(HWND hWnd) { return hWnd->state; }

void WriteControlState(HWND hWnd, int state) {
  // A control without a value ignores the write.
  if (hWnd->value != ControlValue::kNone) hWnd->state = state;
}

bool IsWindowIconic(HWND) { return false; }

RECT WindowClientRect(HWND hWnd) {
  RECT rect;
  rect.right = hWnd->rect.width;
  rect.bottom = hWnd->rect.height;
  return rect;
}

HMENU WindowSystemMenu(HWND hWnd) {
  if (!hWnd->isDialog || (hWnd->style & WS_SYSMENU) == 0) return nullptr;
  // Built on first request and then kept by the window, so entries a program appends stay for
  // later openings.
  if (hWnd->systemMenu == nullptr) {
    hWnd->systemMenu = std::make_unique<MenuHandle>();
    for (const StandardSystemMenuEntry& entry : StandardSystemMenuEntries()) {
      // Puts a separator just above the close entry.
      if (entry.command == SC_CLOSE) hWnd->systemMenu->entries.push_back({0, {}, true, true});
      hWnd->systemMenu->entries.push_back({entry.command,
                                           Utf8ToUtf16(StandardSystemMenuText(entry)), false,
                                           CanDo(entry.command, hWnd->style)});
    }
  }
  return hWnd->systemMenu.get();
}

void InvalidateWindow(HWND hWnd) {
  // Only marks the control; DrawInvalidControls has it drawn later.
  if (hWnd->ownerDrawn) hWnd->invalid = true;
}

LRESULT WindowDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETICON: {
      HICON& slot = wParam == ICON_BIG ? hWnd->bigIcon : hWnd->smallIcon;
      // The message's result is the icon that was set before.
      return reinterpret_cast<LRESULT>(std::exchange(slot, reinterpret_cast<HICON>(lParam)));
    }
    case WM_ICONERASEBKGND:
      return TRUE;
    case WM_CONTEXTMENU:
      if (hWnd->isDialog) headless::TrackSystemMenu(*hWnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits are not part of the command: 0xF063 is handled as SC_CLOSE, 0xF060.
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:
          if (hWnd->dialog != nullptr) hWnd->dialog->SendMessage(WM_CLOSE);
          return 0;
        case SC_KEYMENU:
          if (hWnd->isDialog) headless::TrackSystemMenu(*hWnd);
          return 0;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

}  // namespace backend
