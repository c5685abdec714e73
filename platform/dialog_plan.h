#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_units.h"
#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

// What the face works out once from a dialog template, for every backend alike: where each
// control stands in pixels, which controls take the focus and in which order, the first focus,
// the default button, the access keys of statics and what a screen reader tells of each
// control. A backend makes the controls the plan describes and leaves these rules to it.

// The value a control holds besides its text, which backend::ReadControlState and
// WriteControlState carry: a check box's check (BST_CHECKED or BST_UNCHECKED). A control
// without one reads as 0 and ignores a write.
enum class ControlValue { kNone, kCheck };

// The value a control of `item` holds.
ControlValue ValueOf(const DialogItemTemplate& item);

// The state a control with `value` takes when clicked in `state`, for a backend whose toolkit has
// no such control of its own: a check box turns over; a control without a value stays 0.
int StateAfterClick(ControlValue value, int state);

// One control of the plan, in template order.
struct DialogControlPlan {
  const DialogItemTemplate* item = nullptr;
  // In pixels of the client area; an icon static takes the standard icon size.
  PixelRect rect;
  // Buttons and edits take the keyboard focus, statics (texts, icons, drawn controls) never.
  bool takesFocus = false;
  // A static its owner draws (SS_OWNERDRAW): WM_DRAWITEM whenever it is to be painted.
  bool ownerDrawn = false;
  // What it holds besides its text.
  ControlValue value = ControlValue::kNone;
  // WS_TABSTOP on a control that takes the focus: Tab stops there.
  bool tabStop = false;
  bool visible = false;
  // WS_GROUP, or the first control: a group starts here.
  bool groupStart = false;
  // A static's access key ("&x", unless SS_NOPREFIX; "&&" is an ampersand) sends the focus to
  // the first tab stop after it: its index. None for other controls, or with no tab stop after
  // it.
  std::optional<std::size_t> accessKeyTarget;
  // The static's text as shown where its "&" marks do nothing (no target): without them.
  std::string shownText;
  // What a screen reader tells of the control (empty: nothing of its own).
  std::string_view accessibleName;
  std::string_view accessibleDescription;
  // The static that labels this control alone (its index), if any.
  std::optional<std::size_t> label;
  // The static that labels it labels other controls too and cannot stand beside each: the
  // control is labelled, for the reader only, by a label of its own reading as its name.
  bool readerLabel = false;
};

struct DialogPlan {
  DialogBaseUnits units;
  // The client area's size in pixels.
  int width = 0;
  int height = 0;
  std::vector<DialogControlPlan> controls;
  // The controls Tab visits, in order (their indices).
  std::vector<std::size_t> tabOrder;
  // The first visible tab stop: where the focus goes when OnInitDialog returns TRUE.
  std::optional<std::size_t> firstFocus;
  // The default push button (BS_DEFPUSHBUTTON), if any, and the command Enter sends: its
  // identifier, IDOK without one.
  std::optional<std::size_t> defaultButton;
  int defaultCommand = IDOK;
};

// The plan of `dialog` laid out with `units`.
DialogPlan PlanDialog(const DialogTemplate& dialog, const DialogBaseUnits& units);

// The group of control `index`: from the group's first control to the one before the next
// group's, [first, end).
struct ControlGroup {
  std::size_t first = 0;
  std::size_t end = 0;
};
ControlGroup GroupOf(const DialogPlan& plan, std::size_t index);

// A text with "&" access-key marks ("&&" an ampersand, "&x" x, the first such x the key) as
// shown: without the marks, and where the key's character is, in UTF-16 code units of the shown
// text (none without a key).
struct AccessKeyText {
  std::string shown;
  std::optional<std::size_t> keyAt;
};
AccessKeyText SplitAccessKey(std::string_view text);
