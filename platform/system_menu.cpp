/*
 * Keeps the fixed list of standard system menu entries and works out which are enabled from the
 * state the caller passes in; the texts come from the string table by number.
 */
#include "platform/system_menu.h"

#include "platform/resource_table.h"

namespace {

constexpr StandardSystemMenuEntry kStandardEntries[] = {
    {SC_RESTORE, IDS_SC_RESTORE},   {SC_MOVE, IDS_SC_MOVE},         {SC_SIZE, IDS_SC_SIZE},
    {SC_MINIMIZE, IDS_SC_MINIMIZE}, {SC_MAXIMIZE, IDS_SC_MAXIMIZE}, {SC_CLOSE, IDS_SC_CLOSE},
};

}  // namespace

std::span<const StandardSystemMenuEntry> StandardSystemMenuEntries() { return kStandardEntries; }

bool StandardSystemMenuEntryEnabled(UINT command, DWORD style, bool minimized, bool maximized) {
  switch (command) {
    case SC_RESTORE:
      return minimized || maximized;
    case SC_MOVE:
      return !minimized && !maximized;
    case SC_SIZE:
      return false;
    case SC_MINIMIZE:
      return (style & WS_MINIMIZEBOX) != 0 && !minimized;
    case SC_MAXIMIZE:
      return (style & WS_MAXIMIZEBOX) != 0 && !maximized;
    default:
      return true;
  }
}

std::string_view StandardSystemMenuText(const StandardSystemMenuEntry& entry) {
  // The view returned is no copy: it is valid only as long as the string resource's characters
  // are.
  const StringResource* text = FindStringResource(entry.textId);
  return text != nullptr ? text->text : std::string_view();
}
