// Prints the constants that the page's script (varnodel_web.js) shares with the C++ side, as
// the script's declarations, from where C++ defines them: the event kinds of page.h, the dialog
// manager's keys, the control classes of the resource table and the Win32 vocabulary's commands,
// style bits and standard icon size. Run with
// node at build time; make_page_script.py puts its output into the script.
#include <cstdint>
#include <cstdio>

#include "platform/dialog_keys.h"
#include "platform/resource_table.h"
#include "platform/web/page.h"
#include "platform/win_vocabulary.h"

namespace {

struct PageConstant {
  const char* name;
  std::uint32_t value;
  bool hex;
};

constexpr std::uint32_t Kind(page::EventKind kind) { return static_cast<std::uint32_t>(kind); }
constexpr std::uint32_t Key(DialogKey key) { return static_cast<std::uint32_t>(key); }

constexpr PageConstant kConstants[] = {
    // Event kinds.
    {"kCommand", Kind(page::EventKind::kCommand), false},
    {"kSysCommand", Kind(page::EventKind::kSysCommand), false},
    {"kContextMenu", Kind(page::EventKind::kContextMenu), false},
    {"kLayout", Kind(page::EventKind::kLayout), false},
    {"kKey", Kind(page::EventKind::kKey), false},
    {"kEdited", Kind(page::EventKind::kEdited), false},
    // The dialog manager's keys the page hands on.
    {"kKeyEnter", Key(DialogKey::kEnter), false},
    {"kKeyEscape", Key(DialogKey::kEscape), false},
    {"kKeyContextMenu", Key(DialogKey::kContextMenu), false},
    {"kKeyAltSpace", Key(DialogKey::kAltSpace), false},
    {"kKeyTab", Key(DialogKey::kTab), false},
    {"kKeyShiftTab", Key(DialogKey::kShiftTab), false},
    {"kKeyUndo", Key(DialogKey::kUndo), false},
    {"kKeyRedo", Key(DialogKey::kRedo), false},
    // Commands.
    {"kIdOk", IDOK, false},
    {"kIdCancel", IDCANCEL, false},
    {"kScKeyMenu", SC_KEYMENU, true},
    {"kScClose", SC_CLOSE, true},
    // Style bits.
    {"kWsVisible", WS_VISIBLE, true},
    {"kBsTypeMask", BS_TYPEMASK, true},
    {"kBsDefPushButton", BS_DEFPUSHBUTTON, true},
    {"kBsAutoCheckBox", BS_AUTOCHECKBOX, true},
    {"kSsTypeMask", SS_TYPEMASK, true},
    {"kSsCenter", SS_CENTER, true},
    {"kSsRight", SS_RIGHT, true},
    {"kSsIcon", SS_ICON, true},
    {"kSsOwnerDraw", SS_OWNERDRAW, true},
    // The size an icon static takes (SM_CXICON, SM_CYICON), in pixels.
    {"kStandardIconSize", kStandardIconSize, false},
};

}  // namespace

int main() {
  std::printf(
      "  // Generated from the C++ side's definitions (platform/web/page_constants.cpp).\n");
  for (const PageConstant& constant : kConstants) {
    std::printf(constant.hex ? "  const %s = 0x%x;\n" : "  const %s = %u;\n", constant.name,
                static_cast<unsigned>(constant.value));
  }
  // The control classes, each as k and its window class's name.
  for (const ControlClassEntry& entry : kControlClasses) {
    std::printf("  const k%.*s = %u;\n", static_cast<int>(entry.name.size()), entry.name.data(),
                static_cast<unsigned>(entry.controlClass));
  }
  return 0;
}
