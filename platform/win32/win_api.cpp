#include <vector>

#include "platform/win32/icons.h"
#include "platform/win_vocabulary.h"

namespace {

// An icon resource as loaded: its picture at the standard and at the small size.
struct LoadedIcon {
  HICON standard = nullptr;
  HICON smallIcon = nullptr;
};

// Every icon LoadIcon has handed out; shared icons, kept for the life of the process.
std::vector<LoadedIcon>& LoadedIcons() {
  static std::vector<LoadedIcon> icons;
  return icons;
}

HICON LoadIconResource(UINT id, int width, int height, UINT flags) {
  // LR_SHARED: the system keeps one copy per size and frees it with the process.
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                       MAKEINTRESOURCEW(static_cast<WORD>(id)), IMAGE_ICON, width,
                                       height, flags | LR_SHARED));
}

}  // namespace

HICON LoadIcon(UINT nIDResource) {
  const HICON standard = LoadIconResource(nIDResource, 0, 0, LR_DEFAULTSIZE);
  if (standard == nullptr) return nullptr;
  for (const LoadedIcon& icon : LoadedIcons()) {
    if (icon.standard == standard) return standard;
  }
  HICON smallIcon = LoadIconResource(nIDResource, GetSystemMetrics(SM_CXSMICON),
                                     GetSystemMetrics(SM_CYSMICON), 0);
  LoadedIcons().push_back({standard, smallIcon != nullptr ? smallIcon : standard});
  return standard;
}

HICON SmallIconOf(HICON icon) {
  for (const LoadedIcon& loaded : LoadedIcons()) {
    if (loaded.standard == icon) return loaded.smallIcon;
  }
  return icon;
}

HICON StandardIconOf(HICON icon) {
  for (const LoadedIcon& loaded : LoadedIcons()) {
    if (loaded.smallIcon == icon) return loaded.standard;
  }
  return icon;
}
