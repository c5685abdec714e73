#pragma once

#include <vector>

#include "platform/backend.h"
#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

class CWnd;

// What the web backend keeps of each window it made, behind the window's handle: its style,
// the dialog it belongs to, its icons and system menu, and for a dialog's window the end of
// its modal loop.
struct WindowState {
  DWORD style = 0;
  // The dialog whose window this is or whose control this is.
  CWnd* dialog = nullptr;
  bool isDialog = false;
  // A button: its text shows without its access-key marks.
  bool button = false;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  // The page's menu, made on the first request; the window destroys it.
  HMENU systemMenu = nullptr;
  // A dialog's window: its owner, the narrow variant of its template (nullptr: none), its
  // controls in template order, and the end of its modal loop.
  HWND owner = nullptr;
  const DialogTemplate* narrow = nullptr;
  std::vector<HWND> controls;
  bool ended = false;
  int result = 0;
  // A control's identifier.
  int id = 0;
  // An owner-drawn control: its owner draws it (WM_DRAWITEM) whenever it is invalid.
  bool ownerDrawn = false;
  bool invalid = false;
};

// The state of the window `hWnd`, made empty on the first request.
WindowState& StateOf(HWND hWnd);

// The window is gone: its state (and system menu) with it.
void ForgetWindow(HWND hWnd);
