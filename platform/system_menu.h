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

// The UTF-8 text of a standard entry from the application's string table: "&" marks the access
// key and a tab starts the shortcut shown at the right. Empty when the table has no such text.
std::string_view StandardSystemMenuText(const StandardSystemMenuEntry& entry);
