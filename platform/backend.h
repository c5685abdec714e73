#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dialog_keys.h"
#include "platform/dialog_plan.h"
#include "platform/dialog_units.h"
#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

class CWnd;
// The entry routine (platform/win_app.h), which starts the application.
int AfxWinMain(int argc, char* argv[]);

// What a backend of the layer carries out: the few things a toolkit does its own way. The
// layer's classes do everything else once (the CP932 framing of texts, the modal owner, the
// menus' flags, the controls' look-up) and call these with a handle that is never nullptr.
// Texts are UTF-16 here. Each backend implements every function, in its file named after the
// class the function serves (wnd.cpp, dialog.cpp, menu.cpp, paint_dc.cpp, win_app.cpp).
// Whatever a window keeps (its style, icons, system menu) the backend keeps behind the handle.
namespace backend {

// CWnd.

// The start of the window's text in UTF-16: at most `maxCharacters` characters, a surrogate
// pair counting as one (a lone surrogate as one too). Its cost is bounded by maxCharacters,
// whatever the length of the text.
std::u16string ReadWindowText(HWND hWnd, std::size_t maxCharacters);

// Replaces the window's whole text. In an edit control the replacement is one step of the
// control's undo history (the toolkit's own field's, or the face's record, which
// ModalLoop::Written tells), and the control shows the new text from its start, the caret
// before its first character.
void WriteWindowText(HWND hWnd, std::u16string_view text);

// Whether the check box (a button of style BS_AUTOCHECKBOX) is checked; false for any other
// control.
bool ReadButtonCheck(HWND hWnd);

// Checks or clears the check box; does nothing to any other control. Sends no notification.
void WriteButtonCheck(HWND hWnd, bool checked);

// Whether the window is minimised as the desktop shows it.
bool IsWindowIconic(HWND hWnd);

// The window's client area: left and top 0, right and bottom its width and height in pixels.
RECT WindowClientRect(HWND hWnd);

// The window's system menu, or nullptr when it has none. The window owns the menu: it lives as
// long as the window, and nothing else destroys it.
HMENU WindowSystemMenu(HWND hWnd);

// The platform's default processing of a message for a window that is not a dialog's (see
// CWnd::DefWindowProc), WM_SETICON included.
LRESULT WindowDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Has the whole window painted again (for an owner-drawn control: its owner's WM_DRAWITEM)
// once the messages waiting now are handled.
void InvalidateWindow(HWND hWnd);

// CDialog. The face runs a dialog (platform/modal_loop.h): it plans the template, has the
// backend make the window and each control, attaches the dialog, calls OnInitDialog, gives the
// first focus, has the window shown, carries out the events NextDialogEvent returns until the
// dialog ends, and has the window destroyed. A backend only makes, shows and destroys.

// A dialog's window as the backend made it, not shown yet.
struct DialogWindow {
  // nullptr: the window cannot be made (no application to run it in).
  HWND hWnd = nullptr;
  // The dialog base units of the window's font, as the backend measured it.
  DialogBaseUnits units;
};

// Makes the hidden window of `dialog` from `dialogTemplate`: its caption, style and font, and
// its client size, the template's in dialog units mapped with the units measured. Its messages
// go to `dialog`; `owner` (nullptr: none) will take no input while it is shown.
DialogWindow CreateDialogWindow(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND owner);

// Makes control `index` of `plan` in the dialog window `hWnd`: a control of its item's class
// with its style, text and identifier at its rectangle, taking the focus, a tab stop, shown and
// labelled for a screen reader as the plan says. The face makes them in template order, so that
// the controls one refers back to (its label, the static whose access key leads to it) exist.
HWND CreateDialogControl(HWND hWnd, const DialogPlan& plan, std::size_t index);

// Gives the keyboard focus to a control as the dialog manager moves it: a field then has its
// whole text selected (before the window is shown: once it is).
void FocusDialogControl(HWND hWnd);

// Shows the dialog window, placed as its template says (DS_CENTER: in the work area; at 0, 0
// centred over its owner; elsewhere from the owner's client area in dialog units), over its
// owner, which takes no input until the window is destroyed.
void ShowDialogWindow(HWND hWnd, const DialogTemplate& dialogTemplate);

// A user's action on a dialog, for the face to carry out.
struct DialogEvent {
  enum class Kind {
    kNone,         // nothing to do: the dialog's loop has ended, or woke for nothing
    kCommand,      // a button's click: `id`
    kSysCommand,   // a system command: `command`, `point` the pointer's packed point (0 from
                   // the keyboard)
    kContextMenu,  // the context menu asked for on the background: `point`, the screen point
                   // packed (-1, -1 from the keyboard)
    kKey,          // a key of the dialog manager: `key`, `control` the focused control
    kEdited,       // the user edited the field `control`: `text` after it, `caret` after it
    kLayout,       // the window was laid out anew: its drawn controls are drawn again
    kLost,         // the window is gone, destroyed from outside
  };
  Kind kind = Kind::kNone;
  int id = 0;
  UINT command = 0;
  LPARAM point = 0;
  DialogKey key = DialogKey::kEnter;
  // A control's index in template order; none: the background.
  std::optional<std::size_t> control;
  std::u16string text;
  std::size_t caret = 0;

  static DialogEvent Command(int id) {
    DialogEvent event = Of(Kind::kCommand);
    event.id = id;
    return event;
  }
  static DialogEvent SysCommand(UINT command, LPARAM point) {
    DialogEvent event = Of(Kind::kSysCommand);
    event.command = command;
    event.point = point;
    return event;
  }
  static DialogEvent ContextMenu(LPARAM point) {
    DialogEvent event = Of(Kind::kContextMenu);
    event.point = point;
    return event;
  }
  static DialogEvent Key(DialogKey key, std::optional<std::size_t> focus) {
    DialogEvent event = Of(Kind::kKey);
    event.key = key;
    event.control = focus;
    return event;
  }
  static DialogEvent Edited(std::optional<std::size_t> field, std::u16string text,
                            std::size_t caret) {
    DialogEvent event = Of(Kind::kEdited);
    event.control = field;
    event.text = std::move(text);
    event.caret = caret;
    return event;
  }
  static DialogEvent Layout() { return Of(Kind::kLayout); }
  static DialogEvent Lost() { return Of(Kind::kLost); }

 private:
  static DialogEvent Of(Kind kind) {
    DialogEvent event;
    event.kind = kind;
    return event;
  }
};

// Waits for the next event of the dialog window `hWnd`, handling the toolkit's own meanwhile
// (painting, a check box turning over). Returns kNone without waiting once EndDialogEvents has
// been called. May wait.
DialogEvent NextDialogEvent(HWND hWnd);

// The dialog of `hWnd` has ended with `result`: NextDialogEvent returns at once from now on.
void EndDialogEvents(HWND hWnd, int result);

// Destroys the dialog window and its controls; the owner takes input again and the keyboard
// back.
void DestroyDialogWindow(HWND hWnd);

// Puts `text` back in the field as its undo brings it back (no step of its own), the caret at
// `caret`.
void RestoreFieldText(HWND hWnd, std::u16string_view text, std::size_t caret);

// The platform's default processing of a message for a dialog's window that CDialog's own
// defaults (WM_CLOSE as IDCANCEL) leave (see CDialog::DefWindowProc).
LRESULT DialogDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// CMenu.

// A new empty pop-up menu, owned by the caller; DestroyPopupMenu ends it.
HMENU CreatePopupMenu();
void DestroyPopupMenu(HMENU hMenu);

// Appends a separator, or an enabled entry with the command `id` and `text` ("&" marks the
// access key, "&&" is an ampersand, a tab starts the shortcut shown at the right). Returns
// whether the entry was appended.
bool AppendMenuSeparator(HMENU hMenu);
bool AppendMenuEntry(HMENU hMenu, UINT_PTR id, std::u16string_view text);

// CPaintDC.

// A device context for painting `hWnd`, only while the window handles WM_PAINT; nullptr
// otherwise. EndWindowPaint closes it.
HDC BeginWindowPaint(HWND hWnd);
void EndWindowPaint(HWND hWnd, HDC hDC);

// CDC. Coordinates are pixels of the client area of the window the context draws on.

// One-pixel lines in `colour` through `points` (at least two) in turn.
void DrawPolyline(HDC hDC, std::span<const POINT> points, COLORREF colour);

// Fills `rect` with `colour`, its right and bottom edges left out.
void FillRectangle(HDC hDC, const RECT& rect, COLORREF colour);

// Draws `text` on one line in `colour`, in the font of the window the context draws on, with the
// top-left corner of its box at (x, y); `opaque`: the box is filled white first.
void DrawTextLine(HDC hDC, int x, int y, std::u16string_view text, COLORREF colour, bool opaque);

// The width and height in pixels of that box.
SIZE MeasureText(HDC hDC, std::u16string_view text);

// CWinApp.

// The application as AfxWinMain hands it to its backend.
class ApplicationStart {
 public:
  ApplicationStart(const ApplicationStart&) = delete;
  ApplicationStart& operator=(const ApplicationStart&) = delete;

  // Whether an application object exists.
  bool HasApplication() const;

  // Names the application `name` (CP932) and calls its InitInstance; returns its result (TRUE:
  // run the message loop). FALSE without an application object.
  BOOL Start(std::string name);

 private:
  friend int ::AfxWinMain(int argc, char* argv[]);
  ApplicationStart() = default;
};

// The program's run, as AfxWinMain documents it: starts the toolkit on the display, the
// application through `start`, then the message loop; returns the program's exit status.
int RunApplication(int argc, char* argv[], ApplicationStart& start);

}  // namespace backend
