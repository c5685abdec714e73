/*
 * Runs a modal dialog from window creation to destruction. The constructor makes the window and
 * controls, enters the loop in a shared list and attaches the CWnd objects. Events then reach
 * Dispatch either from Run, which waits for them, or from CarryOut, which a backend calls
 * directly. A handler stops the dialog through End, which only sets the result and a flag; Run
 * sees the flag, destroys the window and returns the result. The plan's controls, m_controls,
 * m_undo and m_shown share one index, so they must stay the same length and order.
 */
#include "platform/modal_loop.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/codepage/codepage.h"
#include "platform/menu.h"
#include "platform/wnd.h"

namespace {

// Packs the identifier in the low word and the notification code in the high word; an identifier
// of -1 becomes 0xFFFF.
WPARAM Command(int id, UINT code) {
  return MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
}

// The field's whole text (a field holds far less than this bound): a text cut short might pass
// for the one an undo record keeps.
std::u16string WholeText(HWND field) {
  return backend::ReadWindowText(field, std::size_t{1} << 16);
}

}  // namespace

std::vector<ModalLoop*>& ModalLoop::Loops() {
  static std::vector<ModalLoop*> loops;
  return loops;
}

// Matches a dialog by its own window or by one of its controls, so callers that mean only the
// dialog compare m_window again.
ModalLoop* ModalLoop::Find(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  for (ModalLoop* loop : Loops()) {
    if (loop->m_window == hWnd || loop->IndexOf(hWnd)) return loop;
  }
  return nullptr;
}

std::optional<std::size_t> ModalLoop::IndexOf(HWND hWnd) const {
  const auto at = std::find(m_controls.begin(), m_controls.end(), hWnd);
  if (at == m_controls.end()) return std::nullopt;
  return static_cast<std::size_t>(at - m_controls.begin());
}

ModalLoop::ModalLoop(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND owner)
    : m_dialog(dialog), m_template(dialogTemplate) {
  const backend::DialogWindow made = backend::CreateDialogWindow(dialog, dialogTemplate, owner);
  // Without a window the loop is never listed or attached: Made() is false and Run returns -1.
  if (made.hWnd == nullptr) return;
  m_window = made.hWnd;
  m_plan = PlanDialog(dialogTemplate, made.units);
  for (std::size_t i = 0; i < m_plan.controls.size(); ++i) {
    m_controls.push_back(backend::CreateDialogControl(m_window, m_plan, i));
    // The template's text is the starting point, so the first edit or write has a text to go back
    // to.
    m_shown.push_back(Utf8ToUtf16(m_plan.controls[i].item->text));
  }
  m_undo.resize(m_controls.size());
  // Listed only once every array is filled. A text written while the controls are being created
  // finds no loop and so makes no undo step.
  Loops().push_back(this);

  // The dialog and its controls stand for the window and the controls made.
  m_dialog.m_hWnd = m_window;
  for (std::size_t i = 0; i < m_controls.size(); ++i) {
    auto child = std::make_unique<CWnd>();
    child->m_hWnd = m_controls[i];
    child->m_id = m_plan.controls[i].item->id;
    child->m_value = m_plan.controls[i].value;
    m_dialog.m_children.push_back(std::move(child));
  }
}

ModalLoop::~ModalLoop() { Destroy(); }

// Called by both Run and the destructor; the null window makes the second call do nothing.
void ModalLoop::Destroy() {
  if (m_window == nullptr) return;
  // Leaves the list first, so calls that arrive while the window is being destroyed no longer find
  // this loop.
  std::erase(Loops(), this);
  backend::DestroyDialogWindow(m_window);
  m_window = nullptr;
  m_controls.clear();
  // The dialog and its controls stand for no window any more.
  m_dialog.m_systemMenu.reset();
  m_dialog.m_children.clear();
  m_dialog.m_hWnd = nullptr;
}

void ModalLoop::FocusFirst() {
  if (m_window != nullptr && !m_ended && m_plan.firstFocus) {
    backend::FocusDialogControl(m_controls[*m_plan.firstFocus]);
  }
}

INT_PTR ModalLoop::Run() {
  if (m_window == nullptr) return -1;
  // A dialog that ended in OnInitDialog is never shown.
  if (!m_ended) backend::ShowDialogWindow(m_window, m_template);
  while (!m_ended) Dispatch(backend::NextDialogEvent(m_window));
  Destroy();
  return m_result;
}

void ModalLoop::End(HWND hWnd, int result) {
  ModalLoop* loop = Find(hWnd);
  // A control's handle is refused, and the first result stands: a second End changes nothing.
  if (loop == nullptr || loop->m_window != hWnd || loop->m_ended) return;
  loop->m_ended = true;
  loop->m_result = result;
  backend::EndDialogEvents(hWnd, result);
}

void ModalLoop::Written(HWND hWnd, std::u16string_view text) {
  ModalLoop* loop = Find(hWnd);
  if (loop == nullptr) return;
  const std::optional<std::size_t> index = loop->IndexOf(hWnd);
  if (!index || loop->m_plan.controls[*index].item->controlClass != ControlClass::kEdit) return;
  // The record needs the text from before the write, so m_shown is replaced only afterwards.
  loop->m_undo[*index].Written(loop->m_shown[*index], text);
  loop->m_shown[*index] = std::u16string(text);
}

bool ModalLoop::CanUndo(HWND hWnd) {
  const ModalLoop* loop = Find(hWnd);
  const std::optional<std::size_t> index = loop != nullptr ? loop->IndexOf(hWnd) : std::nullopt;
  return index && loop->m_undo[*index].CanUndo(WholeText(hWnd));
}

bool ModalLoop::CanRedo(HWND hWnd) {
  const ModalLoop* loop = Find(hWnd);
  const std::optional<std::size_t> index = loop != nullptr ? loop->IndexOf(hWnd) : std::nullopt;
  return index && loop->m_undo[*index].CanRedo(WholeText(hWnd));
}

bool ModalLoop::TakesKey(HWND hWnd, DialogKey key, std::optional<std::size_t> focus) {
  const ModalLoop* loop = Find(hWnd);
  if (loop == nullptr || loop->m_ended) return false;
  DialogFocus state;
  if (focus && *focus < loop->m_controls.size()) state.focus = focus;
  // Whether a key is the control's does not depend on where the focus could go.
  state.canFocus = [](std::size_t) { return true; };
  // Only asks for the action and carries nothing out; a key that is taken without effect (kTaken)
  // still counts as taken.
  return DialogKeyActionFor(loop->m_plan, key, state).kind != DialogKeyAction::Kind::kNone;
}

void ModalLoop::CarryOut(HWND hWnd, const backend::DialogEvent& event) {
  ModalLoop* loop = Find(hWnd);
  if (loop != nullptr && loop->m_window == hWnd && !loop->m_ended) loop->Dispatch(event);
}

void ModalLoop::Dispatch(const backend::DialogEvent& event) {
  using Kind = backend::DialogEvent::Kind;
  switch (event.kind) {
    case Kind::kNone:
      break;
    case Kind::kCommand:
      m_dialog.SendMessage(WM_COMMAND, Command(event.id, BN_CLICKED), 0);
      break;
    case Kind::kSysCommand:
      m_dialog.SendMessage(WM_SYSCOMMAND, event.command, event.point);
      break;
    case Kind::kContextMenu:
      m_dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_window), event.point);
      break;
    case Kind::kKey:
      RunKey(event.key, event.control);
      break;
    case Kind::kEdited:
      if (event.control && *event.control < m_controls.size()) {
        const std::size_t index = *event.control;
        // As in Written, the old text goes to the record before m_shown takes the new one.
        m_undo[index].Edited(m_shown[index], event.text, event.caret);
        m_shown[index] = event.text;
      }
      break;
    case Kind::kLayout:
      // Drawn controls change their sizes with the layout: their owner draws them again.
      for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_plan.controls[i].ownerDrawn) backend::InvalidateWindow(m_controls[i]);
      }
      break;
    case Kind::kLost:
      // Destroyed from outside: the dialog ends as a cancel would, through its message map.
      if (!m_ended) m_dialog.SendMessage(WM_COMMAND, Command(IDCANCEL, BN_CLICKED), 0);
      // The cancel handler may leave the dialog open; with its window lost, it is ended here all
      // the same, so Run does not go on waiting.
      if (!m_ended) End(m_window, IDCANCEL);
      break;
  }
}

void ModalLoop::RunKey(DialogKey key, std::optional<std::size_t> focus) {
  const DialogPlan& plan = m_plan;
  DialogFocus state;
  if (focus && *focus < m_controls.size()) state.focus = focus;
  // The focus may move only to controls that take it and are visible.
  state.canFocus = [&plan](std::size_t index) {
    return plan.controls[index].takesFocus && plan.controls[index].visible;
  };
  const DialogKeyAction action = DialogKeyActionFor(plan, key, state);
  switch (action.kind) {
    case DialogKeyAction::Kind::kNone:
    case DialogKeyAction::Kind::kTaken:
      break;
    case DialogKeyAction::Kind::kFocus:
      backend::FocusDialogControl(m_controls[action.focus]);
      break;
    case DialogKeyAction::Kind::kMessage:
      m_dialog.SendMessage(
          action.message,
          action.message == WM_CONTEXTMENU ? reinterpret_cast<WPARAM>(m_window) : action.wParam,
          action.lParam);
      break;
    case DialogKeyAction::Kind::kUndo:
    case DialogKeyAction::Kind::kRedo: {
      // Undo and redo act on the focused field, so these actions presuppose a focus.
      const std::size_t index = *state.focus;
      const HWND field = m_controls[index];
      // The record gets the text as it stands now and gives nothing back when it has no step to
      // offer for it.
      const std::u16string now = WholeText(field);
      const auto restored = action.kind == DialogKeyAction::Kind::kUndo ? m_undo[index].Undo(now)
                                                                        : m_undo[index].Redo(now);
      if (!restored) break;
      // Keeps m_shown in step, so the next edit is recorded against the restored text. The field
      // is set through RestoreFieldText because an ordinary program write counts as a new undo
      // step.
      m_shown[index] = restored->text;
      backend::RestoreFieldText(field, restored->text, restored->caret);
      break;
    }
  }
}
