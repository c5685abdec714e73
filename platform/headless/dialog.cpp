#include "platform/dialog.h"

#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/dialog_plan.h"
#include "platform/headless/handles.h"
#include "platform/headless/headless.h"
#include "platform/headless/session.h"

namespace backend {

INT_PTR RunModalDialog(ModalDialog& run, const DialogTemplate& dialog, HWND) {
  auto window = std::make_unique<WindowHandle>();
  window->id = dialog.id;
  window->style = dialog.style;
  window->text = Utf8ToUtf16(dialog.caption);
  window->isDialog = true;
  window->dialog = &run.Dialog();
  window->plan =
      PlanDialog(dialog, BaseUnitsFromMetrics(52 * kHeadlessLetterWidth, kHeadlessLineHeight));

  std::vector<ControlWindow> controls;
  for (const DialogControlPlan& planned : window->plan.controls) {
    const DialogItemTemplate& item = *planned.item;
    auto control = std::make_unique<WindowHandle>();
    control->id = item.id;
    control->controlClass = item.controlClass;
    control->style = item.style;
    control->text = Utf8ToUtf16(planned.shownText);
    control->dialog = &run.Dialog();
    control->parent = window.get();
    control->rect = planned.rect;
    control->invalid =
        item.controlClass == ControlClass::kStatic && (item.style & SS_TYPEMASK) == SS_OWNERDRAW;
    controls.push_back({control.get(), item.id});
    window->controls.push_back(std::move(control));
  }
  run.Attach(window.get(), controls);
  if (run.Dialog().OnInitDialog() != FALSE) window->focus = window->plan.firstFocus;
  headless::DrawInvalidControls(*window);

  // The test's step is the dialog's whole run; what it leaves running ends as a lost window.
  if (const auto step = headless::TakeNextDialogStep()) {
    headless::RunningDialog running(*window);
    step(running);
  }
  if (!window->ended) {
    run.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    if (!window->ended) EndModalDialog(window.get(), IDCANCEL);
  }
  const int result = window->result;
  run.Detach();
  return result;
}

void EndModalDialog(HWND hWnd, int result) {
  if (!hWnd->isDialog || hWnd->ended) return;
  hWnd->ended = true;
  hWnd->result = result;
}

LRESULT DialogDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) return 0;
  return WindowDefaultProc(hWnd, message, wParam, lParam);
}

}  // namespace backend
