#pragma once

#include <span>
#include <string_view>

#include "platform/win_vocabulary.h"

// One standard entry of a window's system menu: its command (SC_RESTORE, SC_MOVE, SC_SIZE,
// SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE) and its text's number in the string table.
struct StandardSystemMenuEntry {
  UINT command = 0;
  int textId = 0;
};

// The standard entries of a system menu, in order; a separator stands before Close.
std::span<const StandardSystemMenuEntry> StandardSystemMenuEntries();

// Whether the standard entry `command` is enabled for a window of `style` that is `minimized`
// or `maximized` now: Restore when it is either, Move when it is neither, Size never (a dialog
// keeps its template's size), Minimise and Maximise with their boxes when it is not so already;
// anything else (Close) always.
bool StandardSystemMenuEntryEnabled(UINT command, DWORD style, bool minimized, bool maximized);

// The UTF-8 text of a standard entry from the application's string table: "&" marks the access
// key and a tab starts the shortcut shown at the right. Empty when the table has no such text.
std::string_view StandardSystemMenuText(const StandardSystemMenuEntry& entry);
