#include "platform/menu.h"

#include <string>

#include "platform/win32/wide_text.h"

CMenu::CMenu() : m_hMenu(CreatePopupMenu()) {}

CMenu::~CMenu() {
  if (m_hMenu != nullptr) DestroyMenu(m_hMenu);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  if (m_hMenu == nullptr) return FALSE;
  if (nFlags == MF_SEPARATOR) return AppendMenuW(m_hMenu, MF_SEPARATOR, 0, nullptr);
  if (nFlags != MF_STRING || lpszNewItem == nullptr) return FALSE;
  const std::wstring text = WideFromCp932(lpszNewItem);
  return AppendMenuW(m_hMenu, MF_STRING, nIDNewItem, text.c_str());
}
