/*
 * Keeps pop-up menus as heap objects whose entries lie in append order.
 */
#include "platform/backend.h"
#include "platform/headless/handles.h"

namespace backend {

// The caller owns the menu until it passes it to DestroyPopupMenu.
HMENU CreatePopupMenu() { return new MenuHandle(); }

void DestroyPopupMenu(HMENU hMenu) { delete hMenu; }

bool AppendMenuSeparator(HMENU hMenu) {
  hMenu->entries.push_back({0, {}, true, true});
  return true;
}

bool AppendMenuEntry(HMENU hMenu, UINT_PTR id, std::u16string_view text) {
  hMenu->entries.push_back({static_cast<UINT>(id), std::u16string(text), false, true});
  return true;
}

}  // namespace backend
