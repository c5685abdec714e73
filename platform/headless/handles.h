#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_plan.h"
#include "platform/dialog_units.h"
#include "platform/resource_table.h"
#include "platform/standin/numbered_icon.h"
#include "platform/win_vocabulary.h"

class CWnd;

// The in-memory objects the layer's handles stand for on the headless backend: no toolkit and
// no display, only what a dialog's rules need.

// One entry of a pop-up menu: a separator, or a command with its text (UTF-16, "&" marks).
struct MenuEntry {
  UINT command = 0;
  std::u16string text;
  bool separator = false;
  bool enabled = true;
};

struct MenuHandle {
  std::vector<MenuEntry> entries;
};

// One drawing call made through a device context, as a test reads it back.
struct DrawCall {
  enum class Kind { kPolyline, kFill, kText, kIcon };
  Kind kind = Kind::kPolyline;
  int id = 0;      // the control drawn on (0: the dialog)
  int points = 0;  // a polyline's
  std::u16string text;
};

struct DeviceContext {
  HWND window = nullptr;
};

// A dialog's window or one of its controls.
struct WindowHandle {
  int id = 0;
  ControlClass controlClass = ControlClass::kStatic;
  DWORD style = 0;
  std::u16string text;
  bool isDialog = false;
  // The dialog whose window this is, or whose control.
  CWnd* dialog = nullptr;
  WindowHandle* parent = nullptr;
  // In pixels of the dialog's client area (a dialog's: its client area).
  PixelRect rect;
  // A control's index in template order, and whether it takes the keyboard focus.
  std::size_t index = 0;
  bool takesFocus = false;
  // A field's caret.
  std::size_t caret = 0;
  // A control its owner draws, and whether it waits for its owner to draw it.
  bool ownerDrawn = false;
  bool invalid = false;
  // What the control holds besides its text, and its state (0 without a value).
  ControlValue value = ControlValue::kNone;
  int state = 0;

  // A dialog's window: its controls in template order, focus, icons, system menu and the end
  // of its modal loop.
  std::vector<std::unique_ptr<WindowHandle>> controls;
  std::optional<std::size_t> focus;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  std::unique_ptr<MenuHandle> systemMenu;
  bool painting = false;
  bool ended = false;
  int result = 0;
  std::vector<DrawCall> drawn;
};

// The base units of every dialog here: a font whose letters are 8 pixels wide and 16 high.
inline constexpr int kHeadlessLetterWidth = 8;
inline constexpr int kHeadlessLineHeight = 16;
