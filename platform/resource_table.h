#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "platform/embedded_image.h"

// The application's resources as the layer reads them: dialog templates, the string table
// and the icons. The layer declares the form; the application defines the one table,
// kAppResources. Positions and sizes are dialog units; styles are the window-style words as
// stored in a template. Texts are UTF-8.

// The predefined control classes a template names.
enum class ControlClass { kButton, kEdit, kStatic };

// Each class, with its window class's name and the ordinal a binary dialog template names it
// by: the one list a backend or a generated constant walks.
struct ControlClassEntry {
  ControlClass controlClass;
  std::string_view name;
  std::uint16_t templateOrdinal;
};
inline constexpr ControlClassEntry kControlClasses[] = {
    {ControlClass::kButton, "Button", 0x0080},
    {ControlClass::kEdit, "Edit", 0x0081},
    {ControlClass::kStatic, "Static", 0x0082},
};

static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(kControlClasses); ++i) {
        if (static_cast<std::size_t>(kControlClasses[i].controlClass) != i) return false;
      }
      return true;
    }(),
    "kControlClasses lists every class once, in the enumeration's order");

// The list's entry of `controlClass`.
constexpr const ControlClassEntry& ControlClassEntryOf(ControlClass controlClass) {
  return kControlClasses[static_cast<std::size_t>(controlClass)];
}

// One control of a dialog template.
struct DialogItemTemplate {
  ControlClass controlClass = ControlClass::kStatic;
  int id = 0;
  // The control's text; empty for an icon.
  std::string_view text;
  // The icon resource an icon static shows; 0 for every other control.
  int iconId = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::uint32_t style = 0;
};

// What a screen reader tells of one control of a template: the control's accessible name
// and description, and the static that labels it, named by its text (empty: none). A static
// that labels several controls cannot stand beside each of them: each of those is then
// labelled, for the reader only, by a label of its own that reads as the control's name.
struct AccessibleText {
  int id = 0;
  std::string_view name;
  std::string_view description;
  std::string_view label;
};

// The font a template asks for: face name, size in points, weight, italic, character set.
struct DialogFontTemplate {
  std::string_view face;
  int pointSize = 0;
  int weight = 0;
  bool italic = false;
  int charset = 0;
};

// A dialog template: caption, origin and size, styles, font and the controls in template
// order (which is also their tab order).
struct DialogTemplate {
  int id = 0;
  std::string_view caption;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  DialogFontTemplate font;
  std::span<const DialogItemTemplate> items;
  // What a screen reader tells of the controls, by control identifier (may be empty).
  std::span<const AccessibleText> accessibleTexts;
};

// One entry of the string table.
struct StringResource {
  int id = 0;
  std::string_view text;
};

// One icon: its number, its picture as drawn, and the same icon at the sizes a window and a
// desktop show (square, each drawn or scaled for its size, smallest first; may be empty).
struct IconPicture {
  int id = 0;
  const EmbeddedImage* picture = nullptr;
  std::span<const EmbeddedImage> sizes;
};

// Everything the application's resources hold.
struct ResourceTable {
  std::span<const DialogTemplate* const> dialogs;
  std::span<const StringResource> strings;
  std::span<const IconPicture> icons;
  // The product version as the version block states it ("1.0.0.1"); what the program
  // reports when asked for its version.
  std::string_view version;
  // The id of the program's desktop entry (a reverse domain name, without ".desktop"), by
  // which a desktop ties the program's windows to the entry's name and icon; the window's
  // app id on Wayland. Empty: the desktop goes by the executable's name.
  std::string_view desktopId;
  // The dialogs laid out for a narrow screen (a phone's): each the template of the same number
  // with the same controls in the same order, placed anew. Only a backend that shows dialogs
  // on such screens reads them; may be empty.
  std::span<const DialogTemplate* const> narrowDialogs;
};

// The application's resources, defined by the application.
extern const ResourceTable kAppResources;

// The dialog template with the number `id` in kAppResources, or nullptr when there is none.
const DialogTemplate* FindDialogTemplate(int id);

// The narrow variant of the dialog template `id` in kAppResources, or nullptr when it has none.
const DialogTemplate* FindNarrowDialogTemplate(int id);

// The string-table entry with the number `id` in kAppResources, or nullptr when there is
// none.
const StringResource* FindStringResource(int id);

// The icon with the number `id` in kAppResources, with its sizes; nullptr when there is none.
const IconPicture* FindIcon(int id);
