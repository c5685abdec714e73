#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/dialog_plan.h"
#include "platform/win_vocabulary.h"

// The keyboard of the dialog manager, written once for every backend: a backend turns its
// toolkit's key into a DialogKey, asks DialogKeyAction what the dialog does with it, and carries
// that out. Keys the manager leaves alone (kind kNone) go to the focused control.

enum class DialogKey {
  kEnter,        // Enter or Return, without Ctrl, Alt or Meta
  kEscape,       // Escape alone
  kTab,          // Tab
  kShiftTab,     // Shift+Tab
  kAltSpace,     // Alt+Space: the system menu
  kAltF4,        // Alt+F4: close
  kContextMenu,  // Shift+F10 or the Menu key
  kF1,           // F1 alone: help
  kPrevious,     // Left or Up alone
  kNext,         // Right or Down alone
  kUndo,         // Ctrl+Z
  kRedo,         // Ctrl+Y or Ctrl+Shift+Z
};

// Where the focus is and what may take it, as the backend sees it now.
struct DialogFocus {
  // The focused control's index in the plan; none when the background has it.
  std::optional<std::size_t> focus;
  // Whether control `index` can take the focus now (shown and enabled).
  std::function<bool(std::size_t)> canFocus;
  // Whether the default button is enabled (without one: true).
  bool defaultEnabled = true;
};

// What the dialog does with a key: nothing (the control has it), a message to send the dialog
// (WM_COMMAND, WM_SYSCOMMAND or WM_CONTEXTMENU, whose wParam the backend sets to the dialog's
// window), the key taken with nothing done, the focus moved to a control, or the focused field's
// one-step undo (EditUndoRecord) asked to undo or redo.
struct DialogKeyAction {
  enum class Kind { kNone, kMessage, kTaken, kFocus, kUndo, kRedo };
  Kind kind = Kind::kNone;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::size_t focus = 0;
};

//   Enter          the focused push button's command, else the default command (nothing while
//                  the default button is disabled);
//   Escape         IDCANCEL;
//   Tab, Shift+Tab the next or previous control of the tab order that can take the focus, round;
//   Alt+Space      WM_SYSCOMMAND SC_KEYMENU; Alt+F4 WM_SYSCOMMAND SC_CLOSE;
//   Shift+F10, Menu in a field: the field's own menu (kNone); elsewhere WM_CONTEXTMENU at the
//                  point -1, -1, which opens the system menu;
//   F1             WM_COMMAND ID_HELP (CN_COMMAND);
//   arrows         on a button: the next or previous control of its group that can take the
//                  focus, round; in a field: kNone;
//   Ctrl+Z, Ctrl+Y in a field: its undo or redo; elsewhere kNone.
DialogKeyAction DialogKeyActionFor(const DialogPlan& plan, DialogKey key, const DialogFocus& state);
