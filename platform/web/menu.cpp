/*
 * Carries out the backend's popup menu calls on the page's menus; an HMENU is the page's menu
 * number in a cast.
 */
#include <string>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/web/handles.h"
#include "platform/web/page.h"

namespace backend {

HMENU CreatePopupMenu() { return MenuHandleOf(page::CreateMenu()); }

void DestroyPopupMenu(HMENU hMenu) { page::DestroyMenu(PageHandleOf(hMenu)); }

bool AppendMenuSeparator(HMENU hMenu) {
  // The last argument makes this a separator; 0, -1 and the empty texts are fillers.
  page::AppendMenuEntry(PageHandleOf(hMenu), 0, "", -1, "", true);
  return true;
}

bool AppendMenuEntry(HMENU hMenu, UINT_PTR id, std::u16string_view text) {
  page::AppendMenuEntry(PageHandleOf(hMenu), static_cast<unsigned int>(id), Utf16ToUtf8(text));
  return true;
}

}  // namespace backend
