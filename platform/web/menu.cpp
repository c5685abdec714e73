#include "platform/menu.h"

#include "platform/codepage/codepage.h"
#include "platform/web/handles.h"
#include "platform/web/page.h"

CMenu::CMenu() : m_hMenu(MenuHandleOf(page::CreateMenu())) {}

CMenu::~CMenu() { page::DestroyMenu(PageHandleOf(m_hMenu)); }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  if (nFlags == MF_SEPARATOR) {
    page::AppendMenuEntry(PageHandleOf(m_hMenu), 0, "", true);
    return TRUE;
  }
  if (nFlags != MF_STRING || lpszNewItem == nullptr) return FALSE;
  page::AppendMenuEntry(PageHandleOf(m_hMenu), static_cast<unsigned int>(nIDNewItem),
                        Cp932ToUtf8(lpszNewItem), false);
  return TRUE;
}
