#pragma once

#include <memory>
#include <vector>

#include "platform/cmd_target.h"
#include "platform/dialog_plan.h"
#include "platform/win_vocabulary.h"

class CMenu;

class ModalLoop;

// A window: a dialog or one of its controls. It forwards to the backend's window its handle
// stands for, which exists from the dialog's creation to the end of its modal loop; without
// a window, the members do nothing and return 0, FALSE or nullptr.
class CWnd : public CCmdTarget {
 public:
  CWnd();
  ~CWnd() override;

  // The control with identifier `nID`, or nullptr when the window has none.
  CWnd* GetDlgItem(int nID) const;

  // Copies the window's text, in CP932, into `lpszStringBuf`: at most nMaxCount - 1 bytes,
  // cut before a double-byte character that would not fit, then a terminator. Returns the
  // number of bytes copied, terminator not counted. With nMaxCount < 1 nothing is written
  // and 0 is returned. Characters with no CP932 form are copied as "?".
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;

  // Replaces the window's whole text with `lpszString`, a CP932 string (nullptr: empty).
  // Byte sequences that are not CP932 show as U+FFFD. In an edit control the replacement is
  // one step of the control's undo history (an undo brings back the text it replaced), and
  // the control shows the new text from its start, the caret before its first character.
  void SetWindowText(LPCTSTR lpszString);

  // SetWindowText on the control `nID` of this dialog; does nothing for no such control.
  void SetDlgItemText(int nID, LPCTSTR lpszString);

  // BST_CHECKED when the check box `nIDButton` of this dialog is checked, else BST_UNCHECKED
  // (also for no such control, or a control that is no check box).
  UINT IsDlgButtonChecked(int nIDButton) const;

  // Checks (BST_CHECKED) or clears (anything else) the check box `nIDButton`; sends no
  // notification, and does nothing for no such control or a control that is no check box.
  void CheckDlgButton(int nIDButton, UINT nCheck);

  // Sets the big (bBigIcon TRUE) or the small window icon through WM_SETICON; returns the
  // icon it replaces (nullptr at first).
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);

  // Has the whole window painted again (its WM_PAINT, or for an owner-drawn control its
  // owner's WM_DRAWITEM) once the messages waiting now are handled, its background first
  // (bErase is there for the callers' sake: the whole window is always painted anew).
  void Invalidate(BOOL bErase = TRUE);

  // TRUE while the window is minimised as the desktop shows it (a request to minimise that
  // nothing carried out, as without a window manager, leaves it FALSE).
  BOOL IsIconic() const;

  // The client area: left and top 0, right and bottom its width and height in pixels.
  void GetClientRect(LPRECT lpRect) const;

  // Runs the message through the window's message map (a WM_COMMAND the window does not
  // handle goes on to the application's map), or the default processing when no entry
  // handles it; returns the result. Synchronous. May wait: a handler may run a dialog
  // (CDialog::DoModal).
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // The window's system menu, or nullptr when it has none (no WS_SYSMENU, or no window).
  // Called with bRevert FALSE.
  CMenu* GetSystemMenu(BOOL bRevert);

  // The window's handle; nullptr while it has no window.
  HWND m_hWnd = nullptr;

 protected:
  // Default processing of WM_PAINT: the window paints itself as the backend does.
  void OnPaint();
  // Default processing of WM_SYSCOMMAND: move, minimise, restore, close, open the system
  // menu. SC_MOVE with lParam 0 (a choice from the keyboard) is a keyboard move (the arrows
  // move the window, Return ends, Escape cancels) where the platform has one; with a packed
  // screen point (a choice with the mouse) the window follows the pointer. A system-menu
  // choice arrives with the pointer's packed screen point when made with the mouse, with 0
  // from the keyboard.
  void OnSysCommand(UINT nID, LPARAM lParam);

  // The default processing of the message being handled.
  LRESULT Default();

  // Dispatches one message: map entry, else (WM_COMMAND) the application's map, else
  // DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // What the window does with a message no entry handles: the platform's own default
  // processing. On every backend WM_CONTEXTMENU on a dialog's background (a right click there
  // or on a static or a button, or the keyboard's context-menu keys off a field) opens the
  // dialog's system menu at the screen point its lParam packs (x in the low word, y in the high
  // word), or, for the point -1, -1 of the keys, where SC_KEYMENU opens it.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  friend class ModalLoop;

  struct Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
  };

  // The window of the control `nID` when it holds a check; nullptr otherwise.
  HWND CheckOf(int nID) const;

  // The control's identifier in its dialog (0 for a dialog), and what it holds besides its
  // text.
  int m_id = 0;
  ControlValue m_value = ControlValue::kNone;
  // The controls of a dialog's window while it has one, in template order.
  std::vector<std::unique_ptr<CWnd>> m_children;
  // The window's own system menu, once GetSystemMenu has been asked for it.
  std::unique_ptr<CMenu> m_systemMenu;
  Message m_currentMessage;
};

// Has `owner` draw its owner-drawn static `id`, the window `control`: WM_DRAWITEM (the whole
// control, ODA_DRAWENTIRE) with the device context `hDC` open on it and `rect` its client area.
void SendDrawItem(CWnd& owner, int id, HWND control, HDC hDC, const RECT& rect);
