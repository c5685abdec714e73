#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The form of a dialog template: the window, its font and its controls in template order.
// Positions and sizes are dialog units; styles are the window-style words as stored in a
// template. Texts are UTF-8.

// Window styles shared by dialogs and controls.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
// For a top-level window the two bits below are the minimise and maximise boxes; for a
// control they are the group start and the tab stop.
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;

// Extended window style: the window has its own task-bar entry.
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000;

// Dialog styles.
inline constexpr std::uint32_t DS_FIXEDSYS = 0x0008;
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
inline constexpr std::uint32_t DS_CENTER = 0x0800;

// Button styles (the low four bits hold the kind).
inline constexpr std::uint32_t BS_TYPEMASK = 0x000F;
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0000;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;

// Static styles (the low five bits hold the kind).
inline constexpr std::uint32_t SS_TYPEMASK = 0x001F;
inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_RIGHT = 0x0002;
inline constexpr std::uint32_t SS_ICON = 0x0003;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;

// Edit styles.
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;

// The predefined control classes a template names.
enum class ControlClass { kButton, kEdit, kStatic };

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
};

// One entry of the string table.
struct StringResource {
  int id = 0;
  std::string_view text;
};
