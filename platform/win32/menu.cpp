#include <string>

#include "platform/backend.h"

namespace backend {

HMENU CreatePopupMenu() { return ::CreatePopupMenu(); }

void DestroyPopupMenu(HMENU hMenu) { DestroyMenu(hMenu); }

bool AppendMenuSeparator(HMENU hMenu) {
  return AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr) != FALSE;
}

bool AppendMenuEntry(HMENU hMenu, UINT_PTR id, std::u16string_view text) {
  const std::wstring wide(text.begin(), text.end());
  return AppendMenuW(hMenu, MF_STRING, id, wide.c_str()) != FALSE;
}

}  // namespace backend
