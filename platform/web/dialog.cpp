#include "platform/dialog.h"

#include <cstddef>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog_plan.h"
#include "platform/resource_table.h"
#include "platform/web/handles.h"
#include "platform/web/page.h"
#include "platform/web/window_state.h"

namespace {

// The owner of each owner-drawn control of the dialog window `window` that is invalid draws it
// (WM_DRAWITEM).
void DrawInvalidControls(HWND window) {
  WindowState& dialogState = StateOf(window);
  for (const HWND control : dialogState.controls) {
    WindowState& state = StateOf(control);
    if (!state.invalid || dialogState.ended) continue;
    state.invalid = false;
    DeviceContext context{PageHandleOf(control)};
    page::BeginDrawing(context.control);
    SendDrawItem(*dialogState.dialog, state.id, control, &context,
                 backend::WindowClientRect(control));
  }
}

// The string-table entry `id` in UTF-8; empty without one.
std::string StringOf(int id) {
  const StringResource* entry = FindStringResource(id);
  return entry != nullptr ? std::string(entry->text) : std::string();
}

// The control of template index `index` of the dialog window `window`; none for -1 or past
// the controls.
std::optional<std::size_t> ControlIndex(HWND window, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= StateOf(window).controls.size()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(index);
}

}  // namespace

namespace backend {

DialogWindow CreateDialogWindow(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND owner) {
  const int handle = page::OpenDialog(
      std::string(dialogTemplate.caption), dialogTemplate.cx, dialogTemplate.cy,
      std::string(dialogTemplate.font.face), dialogTemplate.font.pointSize,
      dialogTemplate.font.weight, dialogTemplate.font.italic,
      (dialogTemplate.style & WS_SYSMENU) != 0,
      {StringOf(IDS_SYSTEM_MENU_NAME), StringOf(IDS_CLOSE_BUTTON_NAME)});
  const HWND window = WindowHandleOf(handle);
  WindowState& state = StateOf(window);
  state.style = dialogTemplate.style;
  state.dialog = &dialog;
  state.isDialog = true;
  state.owner = owner;
  // The narrow variant the page lays the dialog out by on a phone's screen: the same controls
  // in the same order, each placed anew.
  state.narrow = FindNarrowDialogTemplate(dialogTemplate.id);
  if (state.narrow != nullptr && state.narrow->items.size() != dialogTemplate.items.size()) {
    state.narrow = nullptr;
  }
  if (state.narrow != nullptr) page::SetNarrowSize(handle, state.narrow->cx, state.narrow->cy);
  // The page places the controls itself, in dialog units of the font it measures, as the screen
  // changes: the face's plan keeps only its rules (focus, access keys, reader labels).
  return {window, DialogBaseUnits{}};
}

HWND CreateDialogControl(HWND hWnd, const DialogPlan& plan, std::size_t index) {
  WindowState& dialogState = StateOf(hWnd);
  const DialogControlPlan& planned = plan.controls[index];
  const DialogItemTemplate& item = *planned.item;
  const bool button = item.controlClass == ControlClass::kButton;
  // A button shows its text without its access-key marks.
  const std::string shown = button ? SplitAccessKey(item.text).shown : planned.shownText;
  const int control = page::AddControl(
      PageHandleOf(hWnd), static_cast<int>(item.controlClass), item.id, shown, item.iconId,
      item.x, item.y, item.cx, item.cy, item.style, std::string(planned.accessibleName),
      std::string(planned.accessibleDescription),
      planned.label ? static_cast<int>(*planned.label) : -1);
  if (dialogState.narrow != nullptr) {
    const DialogItemTemplate& place = dialogState.narrow->items[index];
    page::SetNarrowPlace(control, place.x, place.y, place.cx, place.cy);
  }
  const HWND controlWindow = WindowHandleOf(control);
  WindowState& state = StateOf(controlWindow);
  state.id = item.id;
  state.style = item.style;
  state.dialog = dialogState.dialog;
  state.button = button;
  state.ownerDrawn = planned.ownerDrawn;
  state.invalid = state.ownerDrawn;
  dialogState.controls.push_back(controlWindow);
  return controlWindow;
}

void FocusDialogControl(HWND hWnd) { page::FocusControl(PageHandleOf(hWnd)); }

void ShowDialogWindow(HWND hWnd, const DialogTemplate&) {
  // Placed by the page: centred over the owner's window, or in the page without one.
  const HWND owner = StateOf(hWnd).owner;
  page::ShowDialog(PageHandleOf(hWnd), owner != nullptr ? PageHandleOf(owner) : 0);
}

DialogEvent NextDialogEvent(HWND hWnd) {
  // What the last event left invalid is drawn before the page is waited for.
  DrawInvalidControls(hWnd);
  if (StateOf(hWnd).ended) return {};
  // The program's code waits meanwhile; a dialog it runs from a handler runs its own loop over
  // this one.
  const page::Event next = page::NextEvent(PageHandleOf(hWnd));
  switch (next.kind) {
    case page::EventKind::kCommand:
      return DialogEvent::Command(next.a);
    case page::EventKind::kSysCommand:
      return DialogEvent::SysCommand(static_cast<UINT>(next.a), next.b);
    case page::EventKind::kContextMenu:
      return DialogEvent::ContextMenu(MAKELPARAM(next.a, next.b));
    case page::EventKind::kKey:
      return DialogEvent::Key(static_cast<DialogKey>(next.a), ControlIndex(hWnd, next.b));
    case page::EventKind::kEdited:
      return DialogEvent::Edited(ControlIndex(hWnd, next.a), next.text,
                                 static_cast<std::size_t>(next.b < 0 ? 0 : next.b));
    case page::EventKind::kLayout:
      return DialogEvent::Layout();
  }
  return {};
}

void EndDialogEvents(HWND hWnd, int result) {
  WindowState& state = StateOf(hWnd);
  state.ended = true;
  state.result = result;
}

void DestroyDialogWindow(HWND hWnd) {
  const int handle = PageHandleOf(hWnd);
  for (const HWND control : StateOf(hWnd).controls) ForgetWindow(control);
  ForgetWindow(hWnd);
  page::CloseDialog(handle);
}

void RestoreFieldText(HWND hWnd, std::u16string_view text, std::size_t caret) {
  page::SetText(PageHandleOf(hWnd), text, caret);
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
