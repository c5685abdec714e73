/*
 * Runs dialogs in memory, with window objects in place of a toolkit and test steps in place of
 * user input. A dialog is created first, then its controls, which it owns. NextDialogEvent runs
 * one queued step to completion, and the step's effect on the ended flag decides which event comes
 * back.
 */
#include "platform/dialog.h"

#include <memory>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog_plan.h"
#include "platform/headless/handles.h"
#include "platform/headless/headless.h"
#include "platform/headless/session.h"

namespace backend {

DialogWindow CreateDialogWindow(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND) {
  auto window = std::make_unique<WindowHandle>();
  window->id = dialogTemplate.id;
  window->style = dialogTemplate.style;
  window->text = Utf8ToUtf16(dialogTemplate.caption);
  window->isDialog = true;
  window->dialog = &dialog;
  // 52 letters of 8 pixels make 416, which rounds to base units of 8 by 16. A dialog unit is thus
  // 2 pixels both ways, and 100 by 50 units become 200 by 100 pixels.
  const DialogBaseUnits units =
      BaseUnitsFromMetrics(52 * kHeadlessLetterWidth, kHeadlessLineHeight);
  window->rect = {0, 0, DialogUnitsToPixelsX(units, dialogTemplate.cx),
                  DialogUnitsToPixelsY(units, dialogTemplate.cy)};
  // Ownership passes to the caller here; DestroyDialogWindow ends it.
  return {window.release(), units};
}

HWND CreateDialogControl(HWND hWnd, const DialogPlan& plan, std::size_t index) {
  const DialogControlPlan& planned = plan.controls[index];
  const DialogItemTemplate& item = *planned.item;
  auto control = std::make_unique<WindowHandle>();
  control->id = item.id;
  control->index = index;
  control->controlClass = item.controlClass;
  control->style = item.style;
  control->text = Utf8ToUtf16(planned.shownText);
  control->dialog = hWnd->dialog;
  control->parent = hWnd;
  control->rect = planned.rect;
  control->takesFocus = planned.takesFocus;
  control->value = planned.value;
  control->ownerDrawn = planned.ownerDrawn;
  // An owner-drawn control starts out waiting for its first drawing.
  control->invalid = planned.ownerDrawn;
  // The list holds pointers, so the returned handle stays valid when more controls are added.
  hWnd->controls.push_back(std::move(control));
  return hWnd->controls.back().get();
}

void FocusDialogControl(HWND hWnd) {
  // The focus is kept on the dialog as an index; a window without a parent is ignored.
  if (hWnd->parent != nullptr) hWnd->parent->focus = hWnd->index;
}

void ShowDialogWindow(HWND hWnd, const DialogTemplate&) { headless::DrawInvalidControls(*hWnd); }

DialogEvent NextDialogEvent(HWND hWnd) {
  if (hWnd->ended) return {};
  // The test's step is the dialog's whole run; what it leaves running ends as a lost window.
  if (const auto step = headless::TakeNextDialogStep()) {
    headless::RunningDialog running(*hWnd);
    step(running);
  }
  // Without a step left, the dialog reports a lost window at once, so it does not wait for input
  // that cannot come.
  return hWnd->ended ? DialogEvent{} : DialogEvent::Lost();
}

// Just records the end and its result; NextDialogEvent sees the flag on its next check.
void EndDialogEvents(HWND hWnd, int result) {
  hWnd->ended = true;
  hWnd->result = result;
}

// Deleting the dialog also frees its controls and system menu, so control handles are invalid
// afterwards. A control must not be passed here, since its parent owns it.
void DestroyDialogWindow(HWND hWnd) { delete hWnd; }

void RestoreFieldText(HWND hWnd, std::u16string_view text, std::size_t caret) {
  hWnd->text = std::u16string(text);
  hWnd->caret = caret;
}

LRESULT DialogDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) return 0;
  return WindowDefaultProc(hWnd, message, wParam, lParam);
}

}  // namespace backend
