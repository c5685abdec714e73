#include "platform/standin/numbered_icon.h"

#include <map>

#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

HICON LoadIcon(UINT nIDResource) {
  static std::map<int, IconResource> loaded;
  const int id = static_cast<int>(nIDResource);
  if (FindIcon(id) == nullptr) return nullptr;
  return &loaded.try_emplace(id, IconResource{id}).first->second;
}

// No device context of these backends draws an icon: the call only checks its arguments.
BOOL DrawIcon(HDC hDC, int, int, HICON hIcon) {
  return hDC != nullptr && hIcon != nullptr ? TRUE : FALSE;
}
