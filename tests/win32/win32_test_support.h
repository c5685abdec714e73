#pragma once

#include <functional>
#include <string>

#include "platform/dialog.h"
#include "platform/win_vocabulary.h"

// Helpers for tests that run the layer's dialogs in-process, with the system's own dialog
// manager, on the test session's display.

// Runs `dialog` modally; `steps` run inside its modal loop once its window is shown, with that
// window. When they return and the dialog still runs, it is ended with IDCANCEL. Returns what
// DoModal returns.
INT_PTR RunModal(CDialog& dialog, const std::function<void(HWND window)>& steps);

// Runs the calculator modally as the application's main window; `steps` run inside its modal
// loop once it is shown, with its window and its system menu (a missing menu fails the test
// before they run).
void RunCalculatorWithSystemMenu(const std::function<void(HWND window, HMENU menu)>& steps);

// Runs `steps` inside the modal loop of the next dialog that `owner` comes to own, once it is
// shown, with that dialog's window. The test ends that dialog itself.
void WhenOwnedDialogOpens(HWND owner, std::function<void(HWND dialog)> steps);

// Runs `steps` inside the loop of the next pop-up menu this thread shows, once it is shown,
// with the menu's window.
void WhenMenuOpens(std::function<void(HWND menu)> steps);

// Handles every message waiting for this thread, as the modal loop of `dialog` would (the
// dialog manager's keys included), so that what was posted has taken effect on return.
void PumpMessages(HWND dialog);

// Posts a press and release of the virtual key `key` to `control`, then handles it.
void PressKey(HWND dialog, HWND control, WPARAM key);

// The text of `window` as the system holds it.
std::wstring WideText(HWND window);

// The control `id` of `dialog`.
HWND Control(HWND dialog, int id);

// The text of the entry at `position` of `menu`.
std::wstring MenuText(HMENU menu, int position);

// The pixels of `colour` on the screen inside `control`.
int PixelsOf(HWND control, COLORREF colour);
