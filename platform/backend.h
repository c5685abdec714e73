#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

class CDialog;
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
// control's undo history, and the control shows the new text from its start, the caret before
// its first character.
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

// CDialog.

// One control of a dialog's window, as the backend made it from its template item.
struct ControlWindow {
  HWND hWnd = nullptr;
  int id = 0;
};

// A dialog while DoModal runs it, as RunModalDialog sees it.
class ModalDialog {
 public:
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // The dialog: messages go to it through SendMessage, OnInitDialog is called on it.
  CDialog& Dialog() const { return m_dialog; }

  // The dialog's window and its controls exist: from now on the dialog and its controls stand
  // for them (m_hWnd, GetDlgItem). Call once, before OnInitDialog.
  void Attach(HWND hWnd, std::span<const ControlWindow> controls);

  // The window is gone or about to go: the dialog and its controls stand for no window any
  // more. Call once the dialog's last message is handled; calling it again does nothing.
  void Detach();

 private:
  friend class ::CDialog;
  explicit ModalDialog(CDialog& dialog) : m_dialog(dialog) {}

  CDialog& m_dialog;
};

// Runs `dialog` modally from `dialogTemplate` over `owner` (nullptr: none), as CDialog::DoModal
// documents: makes the window and its controls, Attach, OnInitDialog (the focus to the first
// tab-stop control when it returns TRUE), places and shows the window, runs until
// EndModalDialog or the window's loss, destroys the window and Detach. Returns the code given
// to EndModalDialog, or -1 when the window cannot be made (no application to run it in).
INT_PTR RunModalDialog(ModalDialog& dialog, const DialogTemplate& dialogTemplate, HWND owner);

// Ends the modal loop of the dialog window `hWnd`: RunModalDialog returns `result`.
void EndModalDialog(HWND hWnd, int result);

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
