/*
 * Decides what a dialog does with one key, and returns that decision as a value without carrying
 * it out. DialogKeyActionFor picks a case by key, looks up the focused control in the plan, and
 * builds the result through Message, Command or FocusOn. Tab and the arrows share one round
 * search, Step, over different candidate lists: the plan's tab order or the members of a group. A
 * focus index in the state must be a valid index into the plan's controls, since it is used
 * unchecked.
 */
#include "platform/dialog_keys.h"

#include <algorithm>

namespace {

DialogKeyAction Message(UINT message, WPARAM wParam, LPARAM lParam) {
  return {DialogKeyAction::Kind::kMessage, message, wParam, lParam, 0};
}

// The identifier goes in the low word and the notification code in the high word. The zero lParam
// means that no control handle comes with the command.
DialogKeyAction Command(int id, UINT code) {
  return Message(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0);
}

DialogKeyAction FocusOn(std::size_t index) {
  return {DialogKeyAction::Kind::kFocus, 0, 0, 0, index};
}

bool IsButton(const DialogPlan& plan, std::optional<std::size_t> index) {
  return index && plan.controls[*index].item->controlClass == ControlClass::kButton;
}

// A push button, which Enter presses when it has the focus (a check box leaves Enter to the
// default button).
bool IsPushButton(const DialogPlan& plan, std::optional<std::size_t> index) {
  return IsButton(plan, index) &&
         (plan.controls[*index].item->style & BS_TYPEMASK) != BS_AUTOCHECKBOX;
}

bool IsField(const DialogPlan& plan, std::optional<std::size_t> index) {
  return index && plan.controls[*index].item->controlClass == ControlClass::kEdit;
}

// The next (or previous) of `candidates` after the one at `current`, round, that can take the
// focus; the first (or last) one from nowhere.
std::optional<std::size_t> Step(const std::vector<std::size_t>& candidates,
                                std::optional<std::size_t> current, bool forward,
                                const DialogFocus& state) {
  const std::size_t count = candidates.size();
  if (count == 0) return std::nullopt;
  const auto at =
      current ? std::find(candidates.begin(), candidates.end(), *current) : candidates.end();
  // From nowhere the start lies one step outside the wanted end: with three candidates, forward
  // starts at 2 so that the first try is 0, and backward starts at 0 so that the first try is 2. A
  // focused control that is not a candidate counts as nowhere too.
  const std::size_t start = at == candidates.end()
                                ? (forward ? count - 1 : 0)
                                : static_cast<std::size_t>(at - candidates.begin());
  // Running up to count itself tries the current control last, so Step can return the control it
  // started from. Adding count before subtracting keeps the unsigned index from going below zero.
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t i = forward ? (start + step) % count : (start + count - step) % count;
    if (state.canFocus(candidates[i])) return candidates[i];
  }
  return std::nullopt;
}

}  // namespace

DialogKeyAction DialogKeyActionFor(const DialogPlan& plan, DialogKey key,
                                   const DialogFocus& state) {
  switch (key) {
    case DialogKey::kEnter:
      if (IsPushButton(plan, state.focus))
        return Command(plan.controls[*state.focus].item->id, BN_CLICKED);
      if (!state.defaultEnabled) return {DialogKeyAction::Kind::kTaken};
      return Command(plan.defaultCommand, BN_CLICKED);
    case DialogKey::kEscape:
      return Command(IDCANCEL, BN_CLICKED);
    case DialogKey::kTab:
    case DialogKey::kShiftTab: {
      const std::optional<std::size_t> next =
          Step(plan.tabOrder, state.focus, key == DialogKey::kTab, state);
      // With no control able to take the focus the key is still taken, so it does not reach the
      // focused control.
      return next ? FocusOn(*next) : DialogKeyAction{DialogKeyAction::Kind::kTaken};
    }
    case DialogKey::kAltSpace:
      return Message(WM_SYSCOMMAND, SC_KEYMENU, ' ');
    case DialogKey::kAltF4:
      return Message(WM_SYSCOMMAND, SC_CLOSE, 0);
    case DialogKey::kContextMenu:
      if (IsField(plan, state.focus)) return {};
      // The packed point -1, -1 says the menu comes from no mouse.
      return Message(WM_CONTEXTMENU, 0, -1);
    case DialogKey::kF1:
      return Command(ID_HELP, CN_COMMAND);
    case DialogKey::kPrevious:
    case DialogKey::kNext: {
      // This test also guarantees that there is a focus, which the lines below dereference.
      if (!IsButton(plan, state.focus)) return {};
      const ControlGroup group = GroupOf(plan, *state.focus);
      // Every control of the group is a candidate, statics and controls without a tab stop
      // included; canFocus sorts out those that cannot take the focus.
      std::vector<std::size_t> members;
      for (std::size_t i = group.first; i < group.end; ++i) members.push_back(i);
      const std::optional<std::size_t> next =
          Step(members, state.focus, key == DialogKey::kNext, state);
      // Coming round to the same control means that no other member can take the focus: the key is
      // taken and nothing moves.
      return next && *next != *state.focus ? FocusOn(*next)
                                           : DialogKeyAction{DialogKeyAction::Kind::kTaken};
    }
    case DialogKey::kUndo:
    case DialogKey::kRedo:
      if (!IsField(plan, state.focus)) return {};
      return {key == DialogKey::kUndo ? DialogKeyAction::Kind::kUndo
                                      : DialogKeyAction::Kind::kRedo};
  }
  // Each case above returns, so only a value outside the enumerators gets here.
  return {};
}
