#pragma once

#include <string>

#include "platform/backend.h"
#include "platform/edit_undo.h"
#include "platform/win_vocabulary.h"

class CDialog;

// What the web backend keeps of each window it made, behind the window's handle: its style,
// the dialog it belongs to, its icons and system menu, and for a dialog's window the end of
// its modal loop.
struct WindowState {
  DWORD style = 0;
  // The dialog whose window this is or whose control this is.
  CDialog* dialog = nullptr;
  bool isDialog = false;
  // A button: its text shows without its access-key marks.
  bool button = false;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  // The page's menu, made on the first request; the window destroys it.
  HMENU systemMenu = nullptr;
  bool ended = false;
  int result = 0;
  // An owner-drawn control: its owner draws it (WM_DRAWITEM) whenever it is invalid.
  bool ownerDrawn = false;
  bool invalid = false;
  // A field: its one-step undo, and its text as the record last saw it.
  EditUndoRecord undo;
  std::u16string shown;
};

// The state of the window `hWnd`, made empty on the first request.
WindowState& StateOf(HWND hWnd);

// The window is gone: its state (and system menu) with it.
void ForgetWindow(HWND hWnd);
