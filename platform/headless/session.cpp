/*
 * Drives dialogs without a screen. Tests queue steps and menu choices, which are taken oldest
 * first as dialogs and menus open. RunningDialog turns a test's action into a dialog event and
 * hands it to ModalLoop::CarryOut, so it takes the same dispatch as events from the loop itself.
 * Its reading members look straight at the WindowHandle, which also records what owner-drawn
 * controls drew. Queues and the last menu are static and outlive each dialog, so they carry over
 * until Reset.
 */
#include "platform/headless/session.h"

#include <deque>
#include <utility>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog.h"
#include "platform/modal_loop.h"

namespace headless {
namespace {

std::deque<std::function<void(RunningDialog&)>>& DialogSteps() {
  static std::deque<std::function<void(RunningDialog&)>> steps;
  return steps;
}

std::deque<std::function<UINT(const std::vector<ShownMenuEntry>&)>>& MenuChoices() {
  static std::deque<std::function<UINT(const std::vector<ShownMenuEntry>&)>> choices;
  return choices;
}

// Refilled by each menu that opens, so a reference from LastMenu shows the latest menu and is no
// snapshot.
std::vector<ShownMenuEntry>& ShownMenu() {
  static std::vector<ShownMenuEntry> shown;
  return shown;
}

// The first control with the identifier, in the window's order, or nullptr; a later control with
// the same identifier is not reached.
WindowHandle* ControlOf(WindowHandle& window, int id) {
  for (const auto& control : window.controls) {
    if (control->id == id) return control.get();
  }
  return nullptr;
}

}  // namespace

std::function<void(RunningDialog&)> TakeNextDialogStep() {
  if (DialogSteps().empty()) return {};
  // Moved out and popped before it runs, so a step that itself opens a dialog finds the next step
  // at the front, not itself.
  std::function<void(RunningDialog&)> step = std::move(DialogSteps().front());
  DialogSteps().pop_front();
  return step;
}

void TrackSystemMenu(WindowHandle& window) {
  const HMENU menu = backend::WindowSystemMenu(&window);
  // With no system menu or no dialog, no menu opens: LastMenu keeps its entries and no queued
  // choice is used up.
  if (menu == nullptr || window.dialog == nullptr) return;
  std::vector<ShownMenuEntry>& shown = ShownMenu();
  shown.clear();
  for (const MenuEntry& entry : menu->entries) {
    shown.push_back({entry.separator ? 0 : entry.command, Utf16ToUtf8(entry.text), entry.enabled});
  }
  // Stays 0 when the test queued no choice, which closes the menu without a command.
  UINT command = 0;
  if (!MenuChoices().empty()) {
    const auto choose = std::move(MenuChoices().front());
    MenuChoices().pop_front();
    command = choose(shown);
  }
  // The choice counts only if it names an enabled entry: a disabled or absent command sends
  // nothing. Returning right after the message keeps the loop off the entries once a handler has
  // run.
  for (const MenuEntry& entry : menu->entries) {
    if (command != 0 && !entry.separator && entry.command == command && entry.enabled) {
      window.dialog->SendMessage(WM_SYSCOMMAND, command, 0);
      return;
    }
  }
}

void DrawInvalidControls(WindowHandle& window) {
  for (const auto& control : window.controls) {
    // Checked for each control, because an owner's drawing code may end the dialog part way
    // through.
    if (!control->invalid || window.ended) continue;
    // Cleared before the owner draws: if the drawing invalidates the control again, the mark
    // survives for the next pass.
    control->invalid = false;
    DeviceContext context{control.get()};
    SendDrawItem(*window.dialog, control->id, control.get(), &context,
                 RECT{0, 0, control->rect.width, control->rect.height});
  }
}

void OnNextDialog(std::function<void(RunningDialog&)> step) {
  DialogSteps().push_back(std::move(step));
}

void OnNextMenu(std::function<UINT(const std::vector<ShownMenuEntry>&)> choose) {
  MenuChoices().push_back(std::move(choose));
}

const std::vector<ShownMenuEntry>& LastMenu() { return ShownMenu(); }

void Reset() {
  DialogSteps().clear();
  MenuChoices().clear();
  ShownMenu().clear();
}

int RunningDialog::TemplateId() const { return m_window.id; }

std::string RunningDialog::Caption() const { return Utf16ToUtf8(m_window.text); }

std::string RunningDialog::Text(int id) const {
  const WindowHandle* control = ControlOf(m_window, id);
  return control != nullptr ? Utf16ToUtf8(control->text) : std::string();
}

int RunningDialog::State(int id) const {
  const WindowHandle* control = ControlOf(m_window, id);
  return control != nullptr ? control->state : 0;
}

std::u16string RunningDialog::Shown(int id) const {
  const WindowHandle* control = ControlOf(m_window, id);
  return control != nullptr ? control->text : std::u16string();
}

// Sets the text directly, with neither an Edited event nor ModalLoop::Written, so the undo record
// does not hear of it.
void RunningDialog::SetShown(int id, std::u16string text) {
  if (WindowHandle* control = ControlOf(m_window, id)) control->text = std::move(text);
}

std::optional<int> RunningDialog::FocusId() const {
  // The focus is kept as an index into the controls, not as an identifier.
  if (!m_window.focus) return std::nullopt;
  return m_window.controls[*m_window.focus]->id;
}

void RunningDialog::Type(int id, std::string_view text) {
  for (std::size_t i = 0; i < m_window.controls.size(); ++i) {
    WindowHandle& control = *m_window.controls[i];
    if (control.id != id || control.controlClass != ControlClass::kEdit) continue;
    m_window.focus = i;
    // As the keyboard does it: the whole text selected, then one character after another,
    // each an edit the dialog hears of.
    const std::u16string typed = Utf8ToUtf16(text);
    // Typing "ab" over "xyz" gives "a" with the caret at 1, then "ab" with the caret at 2, and two
    // Edited events. From the second step on, text and caret are read back from the control, so a
    // change the dialog made in between is kept.
    for (std::size_t n = 0; n < typed.size(); ++n) {
      std::u16string after = n == 0 ? std::u16string() : control.text;
      const std::size_t at = n == 0 ? 0 : control.caret;
      after.insert(at, 1, typed[n]);
      control.text = std::move(after);
      control.caret = at + 1;
      Edited(i);
    }
    // Typing nothing over a text deletes it as one edit; over an empty field there is no edit to
    // report.
    if (typed.empty() && !control.text.empty()) {
      control.text.clear();
      control.caret = 0;
      Edited(i);
    }
    return;
  }
}

void RunningDialog::Press(DialogKey key) {
  CarryOut(backend::DialogEvent::Key(key, m_window.focus));
}

void RunningDialog::Undo() {
  ModalLoop::CarryOut(&m_window, backend::DialogEvent::Key(DialogKey::kUndo, m_window.focus));
}

void RunningDialog::Click(int id) {
  if (m_window.ended) return;
  for (std::size_t i = 0; i < m_window.controls.size(); ++i) {
    WindowHandle& control = *m_window.controls[i];
    if (control.id != id) continue;
    // Only a control that takes the focus takes it from a click.
    if (control.takesFocus) m_window.focus = i;
    // Other controls may take the focus from the click but send no command.
    if (control.controlClass == ControlClass::kButton) {
      // A control with a value takes its new state before its owner hears of the click.
      control.state = StateAfterClick(control.value, control.state);
      ModalLoop::CarryOut(&m_window, backend::DialogEvent::Command(id));
    }
    break;
  }
  Settle();
}

void RunningDialog::RightClickBackground() {
  // A point inside the window.
  CarryOut(backend::DialogEvent::ContextMenu(MAKELPARAM(4, 4)));
}

void RunningDialog::Close() { CarryOut(backend::DialogEvent::SysCommand(SC_CLOSE, 0)); }

bool RunningDialog::Ended() const { return m_window.ended; }

int RunningDialog::Result() const { return m_window.result; }

std::size_t RunningDialog::DrawCount(int id) const {
  std::size_t count = 0;
  // Counts every recorded call on the control, whatever its kind, whereas DrawnTexts takes the
  // text calls alone.
  for (const DrawCall& call : m_window.drawn) count += call.id == id ? 1 : 0;
  return count;
}

std::vector<std::string> RunningDialog::DrawnTexts(int id) const {
  std::vector<std::string> texts;
  for (const DrawCall& call : m_window.drawn) {
    if (call.id == id && call.kind == DrawCall::Kind::kText) texts.push_back(Utf16ToUtf8(call.text));
  }
  return texts;
}

// The control must already hold the new text and caret, which are read from it here. ModalLoop
// uses the same index for its own list, so both lists must keep the same order.
void RunningDialog::Edited(std::size_t index) {
  const WindowHandle& control = *m_window.controls[index];
  ModalLoop::CarryOut(&m_window, backend::DialogEvent::Edited(index, control.text, control.caret));
}

void RunningDialog::CarryOut(const backend::DialogEvent& event) {
  ModalLoop::CarryOut(&m_window, event);
  Settle();
}

void RunningDialog::Settle() { DrawInvalidControls(m_window); }

}  // namespace headless
