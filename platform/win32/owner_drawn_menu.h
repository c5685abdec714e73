#pragma once

#include <string>

#include "platform/win_vocabulary.h"

// Menu entries the system's menu font cannot show. Where that font has a glyph for every
// character of an entry's text, the entry is an ordinary string entry; where it has not (a
// system whose menu font links only to faces that are not installed), the entry is owner-drawn
// in an installed face that shows the text, at the menu font's size, and keeps its string for
// GetMenuString and screen readers.

// Appends the entry `text` (its access key after "&") with command `id` to `menu`, owner-drawn
// only when the menu font cannot show `text` and an installed face can. Returns whether the
// entry was appended.
bool AppendReadableMenuEntry(HMENU menu, UINT_PTR id, const std::wstring& text);

// Answers, for the window `hWnd` whose menus hold such entries, WM_MEASUREITEM and WM_DRAWITEM
// of an owner-drawn entry, and WM_MENUCHAR of a key that is an owner-drawn entry's access key
// (MNC_EXECUTE on that entry). Returns false, `result` untouched, for every other message,
// which goes on to the window's own processing.
bool AnswerOwnerDrawnMenu(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
