/*
 * Builds pop-up menus through the backend, destroying on destruction only a menu the object
 * created itself.
 */
#include "platform/menu.h"

#include <string>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"

CMenu::CMenu() : m_hMenu(backend::CreatePopupMenu()) {}

CMenu::CMenu(HMENU hMenu) : m_hMenu(hMenu), m_owned(false) {}

CMenu::~CMenu() {
  if (m_owned && m_hMenu != nullptr) backend::DestroyPopupMenu(m_hMenu);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  if (m_hMenu == nullptr) return FALSE;
  // Flags are compared as a whole, so a combination with other flags is refused.
  if (nFlags == MF_SEPARATOR) return backend::AppendMenuSeparator(m_hMenu) ? TRUE : FALSE;
  if (nFlags != MF_STRING || lpszNewItem == nullptr) return FALSE;
  return backend::AppendMenuEntry(m_hMenu, nIDNewItem, Cp932ToUtf16(lpszNewItem)) ? TRUE : FALSE;
}
