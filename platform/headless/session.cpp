#include "platform/headless/session.h"

#include <deque>
#include <utility>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog.h"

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

std::vector<ShownMenuEntry>& ShownMenu() {
  static std::vector<ShownMenuEntry> shown;
  return shown;
}

WindowHandle* ControlOf(WindowHandle& window, int id) {
  for (const auto& control : window.controls) {
    if (control->id == id) return control.get();
  }
  return nullptr;
}

WPARAM Command(int id, UINT code) {
  return MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
}

}  // namespace

std::function<void(RunningDialog&)> TakeNextDialogStep() {
  if (DialogSteps().empty()) return {};
  std::function<void(RunningDialog&)> step = std::move(DialogSteps().front());
  DialogSteps().pop_front();
  return step;
}

void TrackSystemMenu(WindowHandle& window) {
  const HMENU menu = backend::WindowSystemMenu(&window);
  if (menu == nullptr || window.dialog == nullptr) return;
  std::vector<ShownMenuEntry>& shown = ShownMenu();
  shown.clear();
  for (const MenuEntry& entry : menu->entries) {
    shown.push_back({entry.separator ? 0 : entry.command, Utf16ToUtf8(entry.text), entry.enabled});
  }
  UINT command = 0;
  if (!MenuChoices().empty()) {
    const auto choose = std::move(MenuChoices().front());
    MenuChoices().pop_front();
    command = choose(shown);
  }
  for (const MenuEntry& entry : menu->entries) {
    if (command != 0 && !entry.separator && entry.command == command && entry.enabled) {
      window.dialog->SendMessage(WM_SYSCOMMAND, command, 0);
      return;
    }
  }
}

void DrawInvalidControls(WindowHandle& window) {
  for (const auto& control : window.controls) {
    if (!control->invalid || window.ended) continue;
    control->invalid = false;
    DeviceContext context{control.get()};
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(control->id);
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = control.get();
    item.hDC = &context;
    item.rcItem = RECT{0, 0, control->rect.width, control->rect.height};
    window.dialog->SendMessage(WM_DRAWITEM, static_cast<WPARAM>(control->id),
                               reinterpret_cast<LPARAM>(&item));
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

bool RunningDialog::Checked(int id) const {
  const WindowHandle* control = ControlOf(m_window, id);
  return control != nullptr && IsCheckBox(*control) && control->checked;
}

std::u16string RunningDialog::Shown(int id) const {
  const WindowHandle* control = ControlOf(m_window, id);
  return control != nullptr ? control->text : std::u16string();
}

void RunningDialog::SetShown(int id, std::u16string text) {
  if (WindowHandle* control = ControlOf(m_window, id)) control->text = std::move(text);
}

std::optional<int> RunningDialog::FocusId() const {
  if (!m_window.focus) return std::nullopt;
  return m_window.controls[*m_window.focus]->id;
}

void RunningDialog::Type(int id, std::string_view text) {
  for (std::size_t i = 0; i < m_window.controls.size(); ++i) {
    WindowHandle& control = *m_window.controls[i];
    if (control.id != id || control.controlClass != ControlClass::kEdit) continue;
    m_window.focus = i;
    // As the keyboard does it: the whole text selected, then one character after another.
    const std::u16string typed = Utf8ToUtf16(text);
    for (std::size_t n = 0; n < typed.size(); ++n) {
      std::u16string after = n == 0 ? std::u16string() : control.text;
      const std::size_t at = n == 0 ? 0 : control.caret;
      after.insert(at, 1, typed[n]);
      control.undo.Edited(control.text, after, at + 1);
      control.text = std::move(after);
      control.caret = at + 1;
    }
    if (typed.empty() && !control.text.empty()) {
      control.undo.Edited(control.text, u"", 0);
      control.text.clear();
      control.caret = 0;
    }
    return;
  }
}

void RunningDialog::Press(DialogKey key) {
  if (m_window.ended) return;
  DialogFocus state;
  state.focus = m_window.focus;
  state.canFocus = [this](std::size_t index) {
    const DialogControlPlan& control = m_window.plan.controls[index];
    return control.takesFocus && control.visible;
  };
  const DialogKeyAction action = DialogKeyActionFor(m_window.plan, key, state);
  switch (action.kind) {
    case DialogKeyAction::Kind::kNone:
    case DialogKeyAction::Kind::kTaken:
      break;
    case DialogKeyAction::Kind::kFocus:
      m_window.focus = action.focus;
      break;
    case DialogKeyAction::Kind::kMessage:
      m_window.dialog->SendMessage(
          action.message,
          action.message == WM_CONTEXTMENU ? reinterpret_cast<WPARAM>(&m_window) : action.wParam,
          action.lParam);
      break;
  }
  Settle();
}

void RunningDialog::Undo() {
  if (!m_window.focus) return;
  WindowHandle& control = *m_window.controls[*m_window.focus];
  if (control.controlClass != ControlClass::kEdit) return;
  if (const auto restored = control.undo.Undo(control.text)) {
    control.text = restored->text;
    control.caret = restored->caret;
  }
}

void RunningDialog::Click(int id) {
  if (m_window.ended) return;
  for (std::size_t i = 0; i < m_window.controls.size(); ++i) {
    const WindowHandle& control = *m_window.controls[i];
    if (control.id != id) continue;
    // Only a control that takes the focus takes it from a click.
    if (m_window.plan.controls[i].takesFocus) m_window.focus = i;
    if (control.controlClass == ControlClass::kButton) {
      // A check box turns itself over before its owner hears of the click.
      if (IsCheckBox(control)) m_window.controls[i]->checked = !control.checked;
      m_window.dialog->SendMessage(WM_COMMAND, Command(id, BN_CLICKED), 0);
    }
    break;
  }
  Settle();
}

void RunningDialog::RightClickBackground() {
  if (m_window.ended) return;
  // A point inside the window.
  m_window.dialog->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&m_window),
                               MAKELPARAM(4, 4));
  Settle();
}

void RunningDialog::Close() {
  if (m_window.ended) return;
  m_window.dialog->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  Settle();
}

bool RunningDialog::Ended() const { return m_window.ended; }

int RunningDialog::Result() const { return m_window.result; }

std::size_t RunningDialog::DrawCount(int id) const {
  std::size_t count = 0;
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

void RunningDialog::Settle() { DrawInvalidControls(m_window); }

}  // namespace headless
