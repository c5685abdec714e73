#include "platform/modal_loop.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/dialog.h"
#include "platform/dialog_plan.h"
#include "platform/edit_undo.h"
#include "platform/menu.h"

// One dialog while its loop runs.
struct ModalLoop::Running {
  CDialog* dialog = nullptr;
  HWND window = nullptr;
  DialogPlan plan;
  // The controls in template order.
  std::vector<HWND> controls;
  // Each control's one-step undo (used by fields), and its text as the record last saw it.
  std::vector<EditUndoRecord> undo;
  std::vector<std::u16string> shown;
  bool ended = false;
  int result = 0;
};

namespace {

WPARAM Command(int id, UINT code) {
  return MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
}

}  // namespace

std::vector<ModalLoop::Running*>& ModalLoop::Runs() {
  static std::vector<Running*> runs;
  return runs;
}

ModalLoop::Running* ModalLoop::Find(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  for (Running* run : Runs()) {
    if (run->window == hWnd) return run;
    if (std::find(run->controls.begin(), run->controls.end(), hWnd) != run->controls.end()) {
      return run;
    }
  }
  return nullptr;
}

void ModalLoop::Attach(Running& run) {
  CWnd& window = *run.dialog;
  window.m_hWnd = run.window;
  for (std::size_t i = 0; i < run.controls.size(); ++i) {
    auto child = std::make_unique<CWnd>();
    child->m_hWnd = run.controls[i];
    child->m_id = run.plan.controls[i].item->id;
    window.m_children.push_back(std::move(child));
  }
}

void ModalLoop::Detach(Running& run) {
  CWnd& window = *run.dialog;
  window.m_systemMenu.reset();
  window.m_children.clear();
  window.m_hWnd = nullptr;
}

INT_PTR ModalLoop::Run(CDialog& dialog, const DialogTemplate& dialogTemplate, HWND owner) {
  const backend::DialogWindow made = backend::CreateDialogWindow(dialog, dialogTemplate, owner);
  if (made.hWnd == nullptr) return -1;
  Running run;
  run.dialog = &dialog;
  run.window = made.hWnd;
  run.plan = PlanDialog(dialogTemplate, made.units);
  for (std::size_t i = 0; i < run.plan.controls.size(); ++i) {
    run.controls.push_back(backend::CreateDialogControl(made.hWnd, run.plan, i));
    run.shown.push_back(Utf8ToUtf16(run.plan.controls[i].item->text));
  }
  run.undo.resize(run.controls.size());
  Runs().push_back(&run);
  Attach(run);

  if (dialog.OnInitDialog() != FALSE && run.plan.firstFocus && !run.ended) {
    backend::FocusDialogControl(run.controls[*run.plan.firstFocus]);
  }
  // A dialog that ended in OnInitDialog is never shown.
  if (!run.ended) backend::ShowDialogWindow(run.window, dialogTemplate);
  while (!run.ended) Dispatch(run, backend::NextDialogEvent(run.window));

  std::erase(Runs(), &run);
  backend::DestroyDialogWindow(run.window);
  Detach(run);
  return run.result;
}

void ModalLoop::End(HWND hWnd, int result) {
  Running* run = Find(hWnd);
  if (run == nullptr || run->window != hWnd || run->ended) return;
  run->ended = true;
  run->result = result;
  backend::EndDialogEvents(hWnd, result);
}

void ModalLoop::Written(HWND hWnd, std::u16string_view text) {
  Running* run = Find(hWnd);
  if (run == nullptr) return;
  const auto at = std::find(run->controls.begin(), run->controls.end(), hWnd);
  if (at == run->controls.end()) return;
  const auto index = static_cast<std::size_t>(at - run->controls.begin());
  if (run->plan.controls[index].item->controlClass != ControlClass::kEdit) return;
  run->undo[index].Written(run->shown[index], text);
  run->shown[index] = std::u16string(text);
}

bool ModalLoop::TakesKey(HWND hWnd, DialogKey key, std::optional<std::size_t> focus) {
  const Running* run = Find(hWnd);
  if (run == nullptr || run->ended) return false;
  DialogFocus state;
  if (focus && *focus < run->controls.size()) state.focus = focus;
  state.canFocus = [](std::size_t) { return true; };
  return DialogKeyActionFor(run->plan, key, state).kind != DialogKeyAction::Kind::kNone;
}

void ModalLoop::CarryOut(HWND hWnd, const backend::DialogEvent& event) {
  Running* run = Find(hWnd);
  if (run != nullptr && run->window == hWnd && !run->ended) Dispatch(*run, event);
}

void ModalLoop::Dispatch(Running& run, const backend::DialogEvent& event) {
  CDialog& dialog = *run.dialog;
  using Kind = backend::DialogEvent::Kind;
  switch (event.kind) {
    case Kind::kNone:
      break;
    case Kind::kCommand:
      dialog.SendMessage(WM_COMMAND, Command(event.id, BN_CLICKED), 0);
      break;
    case Kind::kSysCommand:
      dialog.SendMessage(WM_SYSCOMMAND, event.command, event.point);
      break;
    case Kind::kContextMenu:
      dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(run.window), event.point);
      break;
    case Kind::kKey:
      RunKey(run, event.key, event.control);
      break;
    case Kind::kEdited:
      if (event.control && *event.control < run.controls.size()) {
        const std::size_t index = *event.control;
        run.undo[index].Edited(run.shown[index], event.text, event.caret);
        run.shown[index] = event.text;
      }
      break;
    case Kind::kLayout:
      // Drawn controls change their sizes with the layout: their owner draws them again.
      for (std::size_t i = 0; i < run.controls.size(); ++i) {
        const DialogItemTemplate& item = *run.plan.controls[i].item;
        if (item.controlClass == ControlClass::kStatic &&
            (item.style & SS_TYPEMASK) == SS_OWNERDRAW) {
          backend::InvalidateWindow(run.controls[i]);
        }
      }
      break;
    case Kind::kLost:
      // Destroyed from outside: the dialog ends as a cancel would, through its message map.
      if (!run.ended) dialog.SendMessage(WM_COMMAND, Command(IDCANCEL, BN_CLICKED), 0);
      if (!run.ended) End(run.window, IDCANCEL);
      break;
  }
}

void ModalLoop::RunKey(Running& run, DialogKey key, std::optional<std::size_t> focus) {
  const DialogPlan& plan = run.plan;
  DialogFocus state;
  if (focus && *focus < run.controls.size()) state.focus = focus;
  state.canFocus = [&plan](std::size_t index) {
    return plan.controls[index].takesFocus && plan.controls[index].visible;
  };
  const DialogKeyAction action = DialogKeyActionFor(plan, key, state);
  switch (action.kind) {
    case DialogKeyAction::Kind::kNone:
    case DialogKeyAction::Kind::kTaken:
      break;
    case DialogKeyAction::Kind::kFocus:
      backend::FocusDialogControl(run.controls[action.focus]);
      break;
    case DialogKeyAction::Kind::kMessage:
      run.dialog->SendMessage(
          action.message,
          action.message == WM_CONTEXTMENU ? reinterpret_cast<WPARAM>(run.window) : action.wParam,
          action.lParam);
      break;
    case DialogKeyAction::Kind::kUndo:
    case DialogKeyAction::Kind::kRedo: {
      const std::size_t index = *state.focus;
      const HWND field = run.controls[index];
      // Read whole (a field holds far less): a text cut short might pass for the record's.
      const std::u16string now = backend::ReadWindowText(field, std::size_t{1} << 16);
      const auto restored = action.kind == DialogKeyAction::Kind::kUndo
                                ? run.undo[index].Undo(now)
                                : run.undo[index].Redo(now);
      if (!restored) break;
      run.shown[index] = restored->text;
      backend::RestoreFieldText(field, restored->text, restored->caret);
      break;
    }
  }
}
