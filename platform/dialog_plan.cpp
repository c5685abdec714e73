/*
 * Turns a dialog template into the plan that backends build from, and holds the small rules on
 * values, access keys and groups that go with it. PlanDialog makes two passes: the first lays out
 * each control and gathers tab order, first focus, default button and reader texts; the second
 * resolves the access keys of statics, which needs the tab stops of later controls. Controls refer
 * to each other by index in template order, so that order must not change afterwards.
 */
#include "platform/dialog_plan.h"

#include <utility>

namespace {

bool IsStatic(const DialogItemTemplate& item) { return item.controlClass == ControlClass::kStatic; }

DWORD StaticKind(const DialogItemTemplate& item) { return item.style & SS_TYPEMASK; }

const AccessibleText* AccessibleTextOf(const DialogTemplate& dialog, int id) {
  for (const AccessibleText& text : dialog.accessibleTexts) {
    if (text.id == id) return &text;
  }
  return nullptr;
}

// The first static whose text is `text`, if any.
std::optional<std::size_t> StaticWithText(const DialogTemplate& dialog, std::string_view text) {
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    if (IsStatic(dialog.items[i]) && dialog.items[i].text == text) return i;
  }
  return std::nullopt;
}

// How many UTF-16 code units the UTF-8 `text` makes (a four-byte sequence two).
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) count nothing, so each character counts once, at its lead
    // byte. A lead byte from 0xF0 up starts a four-byte sequence, which needs a surrogate pair.
    // The three bytes E3 81 82 thus make one unit, and F0 9F 98 80 make two.
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

ControlValue ValueOf(const DialogItemTemplate& item) {
  if (item.controlClass == ControlClass::kButton && (item.style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
    return ControlValue::kCheck;
  }
  return ControlValue::kNone;
}

// Any state other than BST_CHECKED turns into BST_CHECKED, not just BST_UNCHECKED.
int StateAfterClick(ControlValue value, int state) {
  switch (value) {
    case ControlValue::kCheck:
      return static_cast<int>(state == static_cast<int>(BST_CHECKED) ? BST_UNCHECKED : BST_CHECKED);
    case ControlValue::kNone:
      break;
  }
  return 0;
}

AccessKeyText SplitAccessKey(std::string_view text) {
  AccessKeyText split;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "&" at the very end has nothing to mark and is kept as text.
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      // The length is taken before the character is appended, so it is the key's own position:
      // "Save &As" gives "Save As" with the key at 5. Later marks are dropped from the text but do
      // not move the key.
      if (text[i] != '&' && !split.keyAt) split.keyAt = Utf16Length(split.shown);
    }
    split.shown += text[i];
  }
  return split;
}

DialogPlan PlanDialog(const DialogTemplate& dialog, const DialogBaseUnits& units) {
  DialogPlan plan;
  plan.units = units;
  plan.width = DialogUnitsToPixelsX(units, dialog.cx);
  plan.height = DialogUnitsToPixelsY(units, dialog.cy);
  plan.controls.reserve(dialog.items.size());
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItemTemplate& item = dialog.items[i];
    DialogControlPlan control;
    // The plan points into the template's items instead of copying them, so they must outlive it.
    control.item = &item;
    control.rect = MapDialogRect(units, item.x, item.y, item.cx, item.cy);
    if (IsStatic(item) && StaticKind(item) == SS_ICON) {
      control.rect.width = GetSystemMetrics(SM_CXICON);
      control.rect.height = GetSystemMetrics(SM_CYICON);
    }
    control.takesFocus = !IsStatic(item);
    control.ownerDrawn = IsStatic(item) && StaticKind(item) == SS_OWNERDRAW;
    control.value = ValueOf(item);
    control.tabStop = control.takesFocus && (item.style & WS_TABSTOP) != 0;
    control.visible = (item.style & WS_VISIBLE) != 0;
    control.groupStart = i == 0 || (item.style & WS_GROUP) != 0;
    control.shownText = std::string(item.text);
    if (control.tabStop) {
      // Hidden tab stops join the order too, since whether a control can take the focus is asked
      // at each key press; the first focus must be visible already.
      plan.tabOrder.push_back(i);
      if (!plan.firstFocus && control.visible) plan.firstFocus = i;
    }
    // The first default button wins. Without one, defaultCommand keeps its initial IDOK.
    if (item.controlClass == ControlClass::kButton &&
        (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !plan.defaultButton) {
      plan.defaultButton = i;
      plan.defaultCommand = item.id;
    }
    // Controls with IDC_STATIC share that identifier, so an entry found by it could not tell them
    // apart.
    if (const AccessibleText* access = AccessibleTextOf(dialog, item.id);
        access != nullptr && item.id != IDC_STATIC) {
      control.accessibleName = access->name;
      control.accessibleDescription = access->description;
      if (!access->label.empty()) {
        // The count includes this control's own entry, so a result above 1 means that another
        // entry names the same label.
        std::size_t sharing = 0;
        for (const AccessibleText& other : dialog.accessibleTexts) {
          sharing += other.label == access->label ? 1 : 0;
        }
        control.label = StaticWithText(dialog, access->label);
        if (control.label && sharing > 1) {
          control.label.reset();
          control.readerLabel = true;
        }
      }
    }
    plan.controls.push_back(std::move(control));
  }
  for (std::size_t i = 0; i < plan.controls.size(); ++i) {
    DialogControlPlan& control = plan.controls[i];
    const DialogItemTemplate& item = *control.item;
    if (!IsStatic(item) || (item.style & SS_NOPREFIX) != 0 ||
        item.text.find('&') == std::string_view::npos) {
      continue;
    }
    AccessKeyText split = SplitAccessKey(item.text);
    // Without a key the loop does not run: "Fish && Chips" finds no target and is shown as "Fish &
    // Chips". With a target, shownText keeps its marks as written.
    for (std::size_t next = i + 1; split.keyAt && next < plan.controls.size(); ++next) {
      if (plan.controls[next].tabStop) {
        control.accessKeyTarget = next;
        break;
      }
    }
    if (!control.accessKeyTarget) control.shownText = std::move(split.shown);
  }
  return plan;
}

// Walks back to the nearest group start and forward to the one after. With six controls and groups
// starting at 0 and 3, index 4 gives [3, 6). The end begins at index + 1 because the control
// itself may be a group start. The index must be within the plan's controls.
ControlGroup GroupOf(const DialogPlan& plan, std::size_t index) {
  ControlGroup group{index, index + 1};
  while (group.first > 0 && !plan.controls[group.first].groupStart) --group.first;
  while (group.end < plan.controls.size() && !plan.controls[group.end].groupStart) ++group.end;
  return group;
}
