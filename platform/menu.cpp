#include "platform/menu.h"

#include <QAction>
#include <QMenu>

#include "platform/ansi_text.h"

CMenu::CMenu() : m_menu(std::make_unique<QMenu>()) {}

CMenu::~CMenu() = default;

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  if (nFlags == MF_SEPARATOR) {
    m_menu->addSeparator();
    return TRUE;
  }
  if (nFlags != MF_STRING || lpszNewItem == nullptr) return FALSE;
  QAction* action = m_menu->addAction(FromAnsi(lpszNewItem));
  action->setData(static_cast<uint>(nIDNewItem));
  return TRUE;
}
