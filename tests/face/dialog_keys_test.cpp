/*
 * Checks the decision a dialog makes for a key press, without a window: a table of key cases runs
 * against the plan of the calculator's template. A case describes the focus, the controls that
 * refuse it and whether the default button is enabled; the test turns that into a DialogFocus and
 * hands it with the key to DialogKeyActionFor. The returned action's kind is compared first, then
 * the message or the new focus that goes with that kind. Cases name controls by id while the plan
 * works with indexes, so ids are translated on the way in and on the way out.
 */
#include "platform/dialog_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>

#include "res/resource.h"

namespace {

// Built on the first call and shared by the tests after that, so an index found by IndexOf fits
// the plan the test body uses. No case compares a rectangle, so the pixel sizes come into no
// expected value.
const DialogPlan& CalculatorPlan() {
  static const DialogPlan plan = PlanDialog(*FindDialogTemplate(IDD_CALCULATOR), {6, 12});
  return plan;
}

// The first control with the id wins. An unknown id records a failure and still returns 0, so the
// case fails even if index 0 happens to match the action; a fatal assertion can't be used in a
// function that returns a value.
std::size_t IndexOf(int id) {
  const DialogPlan& plan = CalculatorPlan();
  for (std::size_t i = 0; i < plan.controls.size(); ++i) {
    if (plan.controls[i].item->id == id) return i;
  }
  ADD_FAILURE() << "no control " << id;
  return 0;
}

// Packs the id into the low word and the code into the high word, as WM_COMMAND carries them: IDOK
// (1) with BN_CLICKED (0) gives 1.
WPARAM Command(int id, UINT code) {
  return MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
}

struct KeyCase {
  const char* name;
  DialogKey key;
  std::optional<int> focus;   // the focused control's id; none: the background
  std::set<int> unfocusable;  // controls that cannot take the focus now
  // When false, Enter in a field is taken without a command, but Enter on a focused button still
  // clicks that button.
  bool defaultEnabled;
  DialogKeyAction::Kind kind;
  // Compared only when `kind` is kMessage, like the two parameters below; other cases fill them
  // with 0.
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  int focusTo;  // with kFocus: the id the focus goes to
};

// Has to stay in KeyCase's namespace for GoogleTest to find it. What it prints also becomes the
// test's name, so case names must be unique and hold only letters, digits and underscores.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class DialogKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeyTest, DoesWhatTheDialogManagerDoes) {
  const KeyCase& c = GetParam();
  const DialogPlan& plan = CalculatorPlan();
  DialogFocus state;
  // A case on the background leaves the focus as DialogFocus initialises it; an empty optional
  // must not be dereferenced.
  if (c.focus) state.focus = IndexOf(*c.focus);
  // Both conditions must hold: the plan rules out controls that never take the focus, the case
  // those that can't now. With IDC_DENOMINATOR listed, Tab from IDC_NUMERATOR lands on
  // IDC_REPETITIONS. The captures are references, so the callback must not outlive this test body.
  state.canFocus = [&](std::size_t index) {
    const DialogControlPlan& control = plan.controls[index];
    return control.takesFocus && c.unfocusable.count(control.item->id) == 0;
  };
  state.defaultEnabled = c.defaultEnabled;
  const DialogKeyAction action = DialogKeyActionFor(plan, c.key, state);
  // Fatal, because the checks below read members that belong to the expected kind. For kTaken,
  // kNone, kUndo and kRedo the kind is the whole check.
  ASSERT_EQ(action.kind, c.kind);
  if (c.kind == DialogKeyAction::Kind::kMessage) {
    EXPECT_EQ(action.message, c.message);
    EXPECT_EQ(action.wParam, c.wParam);
    EXPECT_EQ(action.lParam, c.lParam);
  }
  if (c.kind == DialogKeyAction::Kind::kFocus) {
    EXPECT_EQ(action.focus, IndexOf(c.focusTo));
  }
}

using Kind = DialogKeyAction::Kind;

// Tab cases follow the plan's order: IDOK, numerator, denominator, repetitions, winning
// percentage, then round to IDOK. A WM_CONTEXTMENU position of -1 marks a menu asked for by key,
// not by mouse.
INSTANTIATE_TEST_SUITE_P(
    Calculator, DialogKeyTest,
    testing::Values(
        KeyCase{"EnterInAField",
                DialogKey::kEnter,
                IDC_REPETITIONS,
                {},
                true,
                Kind::kMessage,
                WM_COMMAND,
                Command(IDOK, BN_CLICKED),
                0,
                0},
        KeyCase{"EnterOnTheBackground",
                DialogKey::kEnter,
                std::nullopt,
                {},
                true,
                Kind::kMessage,
                WM_COMMAND,
                Command(IDOK, BN_CLICKED),
                0,
                0},
        KeyCase{"EnterWithTheDefaultDisabled",
                DialogKey::kEnter,
                IDC_NUMERATOR,
                {},
                false,
                Kind::kTaken,
                0,
                0,
                0,
                0},
        KeyCase{"EnterOnAButton",
                DialogKey::kEnter,
                IDOK,
                {},
                false,
                Kind::kMessage,
                WM_COMMAND,
                Command(IDOK, BN_CLICKED),
                0,
                0},
        KeyCase{"Escape",
                DialogKey::kEscape,
                IDC_NUMERATOR,
                {},
                true,
                Kind::kMessage,
                WM_COMMAND,
                Command(IDCANCEL, BN_CLICKED),
                0,
                0},
        KeyCase{
            "TabFromEnter", DialogKey::kTab, IDOK, {}, true, Kind::kFocus, 0, 0, 0, IDC_NUMERATOR},
        KeyCase{"TabRoundFromTheLast",
                DialogKey::kTab,
                IDC_WIN_PERCENT,
                {},
                true,
                Kind::kFocus,
                0,
                0,
                0,
                IDOK},
        KeyCase{"ShiftTabRoundFromTheFirst",
                DialogKey::kShiftTab,
                IDOK,
                {},
                true,
                Kind::kFocus,
                0,
                0,
                0,
                IDC_WIN_PERCENT},
        KeyCase{"TabPassesAControlThatCannotTakeTheFocus",
                DialogKey::kTab,
                IDC_NUMERATOR,
                {IDC_DENOMINATOR},
                true,
                Kind::kFocus,
                0,
                0,
                0,
                IDC_REPETITIONS},
        KeyCase{"TabFromTheBackground",
                DialogKey::kTab,
                std::nullopt,
                {},
                true,
                Kind::kFocus,
                0,
                0,
                0,
                IDOK},
        KeyCase{"AltSpace",
                DialogKey::kAltSpace,
                IDC_NUMERATOR,
                {},
                true,
                Kind::kMessage,
                WM_SYSCOMMAND,
                SC_KEYMENU,
                ' ',
                0},
        KeyCase{"AltF4",
                DialogKey::kAltF4,
                IDOK,
                {},
                true,
                Kind::kMessage,
                WM_SYSCOMMAND,
                SC_CLOSE,
                0,
                0},
        KeyCase{"MenuKeyInAFieldIsTheFields",
                DialogKey::kContextMenu,
                IDC_NUMERATOR,
                {},
                true,
                Kind::kNone,
                0,
                0,
                0,
                0},
        KeyCase{"MenuKeyOnAButtonIsTheSystemMenus",
                DialogKey::kContextMenu,
                IDOK,
                {},
                true,
                Kind::kMessage,
                WM_CONTEXTMENU,
                0,
                -1,
                0},
        KeyCase{"MenuKeyOnTheBackground",
                DialogKey::kContextMenu,
                std::nullopt,
                {},
                true,
                Kind::kMessage,
                WM_CONTEXTMENU,
                0,
                -1,
                0},
        KeyCase{"F1",
                DialogKey::kF1,
                IDC_NUMERATOR,
                {},
                true,
                Kind::kMessage,
                WM_COMMAND,
                Command(ID_HELP, CN_COMMAND),
                0,
                0},
        KeyCase{"ArrowInAFieldIsTheFields",
                DialogKey::kNext,
                IDC_NUMERATOR,
                {},
                true,
                Kind::kNone,
                0,
                0,
                0,
                0},
        // "enter" is alone in its group: the arrow is taken and the focus stays.
        KeyCase{
            "ArrowOnALoneButton", DialogKey::kPrevious, IDOK, {}, true, Kind::kTaken, 0, 0, 0, 0},
        // Undo and redo are a field's; on a button or the background they do nothing.
        KeyCase{"UndoInAField", DialogKey::kUndo, IDC_NUMERATOR, {}, true, Kind::kUndo, 0, 0, 0, 0},
        KeyCase{"RedoInAField", DialogKey::kRedo, IDC_NUMERATOR, {}, true, Kind::kRedo, 0, 0, 0, 0},
        KeyCase{"UndoOnAButton", DialogKey::kUndo, IDOK, {}, true, Kind::kNone, 0, 0, 0, 0},
        KeyCase{"RedoOnTheBackground",
                DialogKey::kRedo,
                std::nullopt,
                {},
                true,
                Kind::kNone,
                0,
                0,
                0,
                0}),
    testing::PrintToStringParamName());

}  // namespace
