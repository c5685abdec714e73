/*
 * Wraps Win32 popup menus for the backend; text entries go through AppendReadableMenuEntry, which
 * may make them owner-drawn, so the owning window must then route messages to
 * AnswerOwnerDrawnMenu.
 */
#include <string>

#include "platform/backend.h"
#include "platform/win32/owner_drawn_menu.h"
#include "platform/win32/wide_text.h"

namespace backend {

HMENU CreatePopupMenu() { return ::CreatePopupMenu(); }

void DestroyPopupMenu(HMENU hMenu) { DestroyMenu(hMenu); }

bool AppendMenuSeparator(HMENU hMenu) {
  return AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr) != FALSE;
}

bool AppendMenuEntry(HMENU hMenu, UINT_PTR id, std::u16string_view text) {
  return AppendReadableMenuEntry(hMenu, id, WideFromUtf16(text));
}

}  // namespace backend
