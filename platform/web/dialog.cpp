#include "platform/dialog.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog_keys.h"
#include "platform/dialog_plan.h"
#include "platform/resource_table.h"
#include "platform/web/handles.h"
#include "platform/web/page.h"
#include "platform/web/window_state.h"

namespace {

// The owner of each owner-drawn control that is invalid draws it (WM_DRAWITEM).
void DrawInvalidControls(CDialog& dialog, std::span<const backend::ControlWindow> controls) {
  for (const backend::ControlWindow& control : controls) {
    WindowState& state = StateOf(control.hWnd);
    if (!state.invalid) continue;
    state.invalid = false;
    DeviceContext context{PageHandleOf(control.hWnd)};
    page::BeginDrawing(context.control);
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(control.id);
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = control.hWnd;
    item.hDC = &context;
    item.rcItem = backend::WindowClientRect(control.hWnd);
    dialog.SendMessage(WM_DRAWITEM, static_cast<WPARAM>(control.id),
                       reinterpret_cast<LPARAM>(&item));
  }
}

// The string-table entry `id` in UTF-8; empty without one.
std::string StringOf(int id) {
  const StringResource* entry = FindStringResource(id);
  return entry != nullptr ? std::string(entry->text) : std::string();
}

// Carries out what the dialog manager does with the page's key `event`: a message to the
// dialog, or the focus moved to a control.
void RunDialogKey(CDialog& dialog, HWND window, const DialogPlan& plan,
                  std::span<const backend::ControlWindow> controls, const page::Event& event) {
  DialogFocus state;
  if (event.b >= 0 && static_cast<std::size_t>(event.b) < controls.size()) {
    state.focus = static_cast<std::size_t>(event.b);
  }
  state.canFocus = [&plan](std::size_t index) {
    return plan.controls[index].takesFocus && plan.controls[index].visible;
  };
  const DialogKeyAction action = DialogKeyActionFor(plan, static_cast<DialogKey>(event.a), state);
  if (action.kind == DialogKeyAction::Kind::kFocus) {
    page::FocusControl(PageHandleOf(controls[action.focus].hWnd));
  } else if (action.kind == DialogKeyAction::Kind::kMessage) {
    dialog.SendMessage(
        action.message,
        action.message == WM_CONTEXTMENU ? reinterpret_cast<WPARAM>(window) : action.wParam,
        action.lParam);
  }
}

// Tells a field's undo record of the user's edit `event`, or carries out the undo or redo it
// asks for.
void RunFieldEdit(std::span<const backend::ControlWindow> controls, const page::Event& event) {
  if (event.a < 0 || static_cast<std::size_t>(event.a) >= controls.size()) return;
  const HWND hWnd = controls[static_cast<std::size_t>(event.a)].hWnd;
  WindowState& state = StateOf(hWnd);
  if (event.kind == page::EventKind::kEdited) {
    state.undo.Edited(state.shown, event.text, static_cast<std::size_t>(std::max(event.b, 0)));
    state.shown = event.text;
    return;
  }
  // Read whole (a field holds far less): a text cut short might pass for the record's.
  const std::u16string now = page::GetText(PageHandleOf(hWnd), std::size_t{1} << 16);
  const auto restored = event.b == 0 ? state.undo.Undo(now) : state.undo.Redo(now);
  if (!restored) return;
  state.shown = restored->text;
  page::SetText(PageHandleOf(hWnd), restored->text, restored->caret);
}

}  // namespace

namespace backend {

INT_PTR RunModalDialog(ModalDialog& run, const DialogTemplate& dialog, HWND owner) {
  // The narrow variant the page lays the dialog out by on a phone's screen: the same controls
  // in the same order, each placed anew.
  const DialogTemplate* narrow = FindNarrowDialogTemplate(dialog.id);
  if (narrow != nullptr && narrow->items.size() != dialog.items.size()) narrow = nullptr;
  const int handle =
      page::OpenDialog(std::string(dialog.caption), dialog.cx, dialog.cy,
                       std::string(dialog.font.face), dialog.font.pointSize, dialog.font.weight,
                       dialog.font.italic, (dialog.style & WS_SYSMENU) != 0,
                       {StringOf(IDS_SYSTEM_MENU_NAME), StringOf(IDS_CLOSE_BUTTON_NAME)});
  const HWND window = WindowHandleOf(handle);
  WindowState& state = StateOf(window);
  state.style = dialog.style;
  state.dialog = &run.Dialog();
  state.isDialog = true;
  if (narrow != nullptr) page::SetNarrowSize(handle, narrow->cx, narrow->cy);

  // The face's rules of the template (focus, access keys, reader labels); the page places the
  // controls itself, in dialog units, as the screen changes.
  const DialogPlan plan = PlanDialog(dialog, DialogBaseUnits{});
  std::vector<ControlWindow> controls;
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItemTemplate& item = dialog.items[i];
    const DialogControlPlan& planned = plan.controls[i];
    const bool button = item.controlClass == ControlClass::kButton;
    // A button shows its text without its access-key marks.
    const std::string shown = button ? SplitAccessKey(item.text).shown : planned.shownText;
    const int control = page::AddControl(handle, static_cast<int>(item.controlClass), item.id,
                                         shown, item.iconId, item.x, item.y, item.cx, item.cy,
                                         item.style, std::string(planned.accessibleName),
                                         std::string(planned.accessibleDescription),
                                         planned.label ? static_cast<int>(*planned.label) : -1);
    if (narrow != nullptr) {
      const DialogItemTemplate& place = narrow->items[i];
      page::SetNarrowPlace(control, place.x, place.y, place.cx, place.cy);
    }
    WindowState& controlState = StateOf(WindowHandleOf(control));
    controlState.style = item.style;
    controlState.dialog = &run.Dialog();
    controlState.button = button;
    controlState.ownerDrawn =
        item.controlClass == ControlClass::kStatic && (item.style & SS_TYPEMASK) == SS_OWNERDRAW;
    controlState.invalid = controlState.ownerDrawn;
    controlState.shown = Utf8ToUtf16(shown);
    controls.push_back({WindowHandleOf(control), item.id});
  }
  run.Attach(window, controls);

  if (run.Dialog().OnInitDialog() != FALSE && plan.firstFocus) {
    page::FocusControl(PageHandleOf(controls[*plan.firstFocus].hWnd));
  }
  // Placed by the page: centred over the owner's window, or in the page without one.
  page::ShowDialog(handle, owner != nullptr ? PageHandleOf(owner) : 0);
  DrawInvalidControls(run.Dialog(), controls);

  // The page's events of this dialog, until it ends; the program's code waits meanwhile, and a
  // dialog it runs from a handler runs its own loop over this one.
  while (!StateOf(window).ended) {
    const page::Event event = page::NextEvent(handle);
    CDialog& target = run.Dialog();
    switch (event.kind) {
      case page::EventKind::kCommand:
        target.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(event.a), BN_CLICKED), 0);
        break;
      case page::EventKind::kSysCommand:
        target.SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(event.a), event.b);
        break;
      case page::EventKind::kContextMenu:
        target.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window),
                           MAKELPARAM(event.a, event.b));
        break;
      case page::EventKind::kKey:
        RunDialogKey(target, window, plan, controls, event);
        break;
      case page::EventKind::kEdited:
      case page::EventKind::kUndo:
        RunFieldEdit(controls, event);
        break;
      case page::EventKind::kLayout:
        for (const ControlWindow& control : controls) {
          WindowState& controlState = StateOf(control.hWnd);
          controlState.invalid = controlState.ownerDrawn;
        }
        break;
    }
    DrawInvalidControls(target, controls);
  }
  const int result = StateOf(window).result;

  run.Detach();
  for (const ControlWindow& control : controls) ForgetWindow(control.hWnd);
  ForgetWindow(window);
  page::CloseDialog(handle);
  return result;
}

void EndModalDialog(HWND hWnd, int result) {
  WindowState& state = StateOf(hWnd);
  if (!state.isDialog) return;
  state.ended = true;
  state.result = result;
}

LRESULT DialogDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      // The page draws the dialog.
      return 0;
    default:
      return WindowDefaultProc(hWnd, message, wParam, lParam);
  }
}

}  // namespace backend
