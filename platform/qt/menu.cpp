#include "platform/menu.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/ansi_text.h"
#include "platform/qt/handles.h"

CMenu::CMenu() : m_hMenu(HandleOf(new QMenu)) {}

CMenu::~CMenu() { delete MenuOf(m_hMenu); }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  QMenu& menu = *MenuOf(m_hMenu);
  if (nFlags == MF_SEPARATOR) {
    menu.addSeparator();
    return TRUE;
  }
  if (nFlags != MF_STRING || lpszNewItem == nullptr) return FALSE;
  QAction* action = menu.addAction(FromAnsi(lpszNewItem));
  action->setData(static_cast<uint>(nIDNewItem));
  return TRUE;
}
