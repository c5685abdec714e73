#pragma once

#include "platform/win_vocabulary.h"

// A pop-up menu: the system menu of a window. Its entries send their command identifiers
// to the window as WM_SYSCOMMAND.
class CMenu {
 public:
  // An empty menu.
  CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  ~CMenu();

  // Appends an entry at the end of the menu.
  //   MF_SEPARATOR: a separator; nIDNewItem and lpszNewItem are not used.
  //   MF_STRING: an enabled entry with the command nIDNewItem and the CP932 text
  //   lpszNewItem, in which "&" marks the access key ("&&" is an ampersand) and a tab
  //   starts the shortcut shown at the right.
  // Returns FALSE, appending nothing, for any other flag and for MF_STRING without a text.
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);

  // The menu's handle; valid for the life of the object.
  HMENU m_hMenu = nullptr;

 private:
  friend class CWnd;

  // Stands for the menu `hMenu` that a window owns, which the object never destroys.
  explicit CMenu(HMENU hMenu);

  bool m_owned = true;
};
