#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The page's side of the web backend (varnodel_web.js), as the C++ side calls it. Handles are
// the page's numbers for its dialogs, controls and menus (never 0). Texts are UTF-8, those of
// windows UTF-16.

namespace page {

// What a dialog's modal loop takes from the page.
enum class EventKind {
  // A command: `a` is the identifier (a button, Enter as the default button, Escape as
  // IDCANCEL).
  kCommand = 1,
  // A system command: `a` the command, `b` the packed page point of the pointer (0 from the
  // keyboard).
  kSysCommand = 2,
  // The context menu asked for on the dialog's background: `a`, `b` the page point, or -1, -1
  // from the keyboard.
  kContextMenu = 3,
  // The page laid the dialog out anew (the screen turned or changed its size): its drawn
  // controls changed their sizes and are drawn again.
  kLayout = 4,
  // A key of the dialog manager (DialogKey): `a` the key, `b` the index of the control with the
  // focus in template order, -1 for none.
  kKey = 5,
  // The user edited a field: `a` its index in template order, `b` the caret after the edit,
  // `text` the field's text after it.
  kEdited = 6,
};

struct Event {
  EventKind kind = EventKind::kCommand;
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::u16string text;
};

// A dialog window, not shown yet: caption, client size in dialog units and the template font;
// with a system menu, what a screen reader calls the title bar's menu button and its close
// button.
struct TitleBarNames {
  std::string systemMenu;
  std::string close;
};
int OpenDialog(const std::string& caption, int cx, int cy, const std::string& face, int points,
               int weight, bool italic, bool sysMenu, const TitleBarNames& names);

// A control of the dialog `dialog`, added in template order (the tab order), its place in
// dialog units, with what a screen reader tells of it: its name, its description and the index
// of the static that labels it alone (-1: none).
int AddControl(int dialog, int kind, int id, const std::string& text, int iconId, int x, int y,
               int cx, int cy, std::uint32_t style, const std::string& name,
               const std::string& description, int labelIndex);

// The dialog's narrow variant, which the page lays it out by on a narrow screen: its client
// size in dialog units, then the place of each control in dialog units.
void SetNarrowSize(int dialog, int cx, int cy);
void SetNarrowPlace(int control, int x, int y, int cx, int cy);

// Shows the dialog over `owner` (0: none), which takes no input until the dialog closes.
void ShowDialog(int dialog, int owner);

// Gives the keyboard focus to the control as the dialog manager moves it: a field then has its
// whole text selected (before the dialog shows: the focus once it does).
void FocusControl(int control);

// Waits for the next event of the dialog; the rest of the program's code waits with it.
Event NextEvent(int dialog);

// Removes the dialog; its owner takes input again and has the focus back.
void CloseDialog(int dialog);

// At most `maxUnits` UTF-16 code units of the start of the text of a dialog (its caption) or
// a control.
std::u16string GetText(int handle, std::size_t maxUnits);

// Replaces the whole text of a dialog (its caption) or a control; a field then shows it from its
// start, or with the caret at `caret`.
void SetText(int handle, std::u16string_view text, std::size_t caret = 0);

// Whether the check box `handle` is checked (false for any other control); checks or clears
// it, without a notification.
bool GetCheck(int handle);
void SetCheck(int handle, bool checked);

// Shows the icon `iconId` in the dialog's title bar (0: none).
void SetIcon(int dialog, int iconId);

// The client area's width and height in CSS pixels.
void ClientSize(int dialog, int& width, int& height);

int CreateMenu();
// Appends an entry with `command` and `text` ("&" marks the access key, a tab starts the
// shortcut shown at the right), shown without its marks and its key underlined.
void AppendMenuEntry(int menu, unsigned int command, std::string_view text);
// Appends a separator, or an entry already split: its shown text, where the key's character is
// in it (UTF-16 units; -1: none) and the shortcut.
void AppendMenuEntry(int menu, unsigned int command, const std::string& shown, int keyAt,
                     const std::string& shortcut, bool separator);
void DestroyMenu(int menu);

// The menu's choice: the command (0: none), whether the pointer chose it, and the pointer's
// packed page point.
struct MenuChoice {
  unsigned int command = 0;
  bool byPointer = false;
  std::int32_t point = 0;
};

// Shows the menu of `dialog` at the page point x, y (-1, -1: under the title bar's icon) and
// waits for a choice.
MenuChoice TrackMenu(int dialog, int menu, int x, int y);

// Drawing on an owner-drawn control (a canvas), in CSS pixels of the control, colours as
// 0x00BBGGRR. BeginDrawing starts a drawing of the whole control.
void BeginDrawing(int control);
void DrawPolyline(int control, const std::int32_t* xy, int points, std::uint32_t colour);
void FillRectangle(int control, int left, int top, int right, int bottom, std::uint32_t colour);
void DrawText(int control, int x, int y, std::u16string_view text, std::uint32_t colour,
              bool opaque);
// The width and height of the box of `text` in the control's font.
void MeasureText(int control, std::u16string_view text, int& width, int& height);

// The program has ended: the page says so and offers to start it again.
void Ended();

}  // namespace page
