#include "platform/dialog.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/resource_table.h"
#include "platform/win32/accessible_text.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/dialog_template.h"
#include "platform/win32/icons.h"
#include "platform/win32/owner_drawn_menu.h"
#include "platform/win32/painting.h"

namespace {

// One run of DoModal, which the dialog's window carries (DWLP_USER) from WM_INITDIALOG on.
struct ModalRun {
  backend::ModalDialog* modal = nullptr;
  const DialogTemplate* dialogTemplate = nullptr;
  HWND owner = nullptr;
  // The window procedure the dialog's own went in front of: the dialog manager's default
  // processing.
  WNDPROC defaultProc = nullptr;
  bool ended = false;
  int result = 0;
};

ModalRun* RunOf(HWND hWnd) {
  return reinterpret_cast<ModalRun*>(GetWindowLongPtrW(hWnd, DWLP_USER));
}

// Centres the dialog `hWnd` over `owner` (when it has a visible one) or in the work area of its
// monitor, moved as little as needed to lie inside that work area.
void CentreDialog(HWND hWnd, HWND owner) {
  const bool overOwner = owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromWindow(overOwner ? owner : hWnd, MONITOR_DEFAULTTOPRIMARY),
                       &monitor)) {
    return;
  }
  const RECT work = monitor.rcWork;
  RECT around = work;
  if (overOwner) GetWindowRect(owner, &around);
  RECT window = {};
  GetWindowRect(hWnd, &window);
  const LONG width = window.right - window.left;
  const LONG height = window.bottom - window.top;
  LONG x = around.left + (around.right - around.left - width) / 2;
  LONG y = around.top + (around.bottom - around.top - height) / 2;
  x = std::max(work.left, std::min(x, work.right - width));
  y = std::max(work.top, std::min(y, work.bottom - height));
  SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog procedure: at WM_INITDIALOG the window becomes the dialog's, its own window
// procedure goes in front of the dialog manager's, and OnInitDialog runs. Every later message
// reaches WindowProcedure first, so the procedure leaves them to the dialog manager.
INT_PTR CALLBACK DialogProcedure(HWND hWnd, UINT message, WPARAM, LPARAM lParam);

// The dialog's window procedure: every message through the dialog's message map; what no entry
// handles goes on to the dialog manager (CDialog::DefWindowProc).
LRESULT CALLBACK WindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR CALLBACK DialogProcedure(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  auto& run = *reinterpret_cast<ModalRun*>(lParam);
  SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
  run.defaultProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
  std::vector<backend::ControlWindow> controls;
  for (HWND child = GetWindow(hWnd, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    controls.push_back({child, GetDlgCtrlID(child)});
  }
  run.modal->Attach(hWnd, controls);
  ApplyAccessibleTexts(hWnd, *run.dialogTemplate);
  const BOOL focusFirst = run.modal->Dialog().OnInitDialog();
  const DialogTemplate& placed = *run.dialogTemplate;
  if (!run.ended && placed.x == 0 && placed.y == 0 && (placed.style & DS_CENTER) == 0) {
    CentreDialog(hWnd, run.owner);
  }
  return focusFirst;
}

LRESULT CALLBACK WindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ModalRun& run = *RunOf(hWnd);
  CDialog& dialog = run.modal->Dialog();
  // The system menu's owner-drawn entries are measured, drawn and reached by their keys here.
  if (LRESULT answered = 0; AnswerOwnerDrawnMenu(hWnd, message, wParam, lParam, answered)) {
    return answered;
  }
  switch (message) {
    case WM_PAINT: {
      const PaintingScope painting(hWnd);
      return dialog.SendMessage(message, wParam, lParam);
    }
    case WM_DESTROY:
      if (!run.ended) {
        // Destroyed from outside: the dialog ends as a cancel would, through its message map.
        // The system has destroyed the dialogs it owns first, so those over it have ended
        // already.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        if (!run.ended) {
          run.ended = true;
          run.result = IDCANCEL;
        }
        // The dialog manager gives the owner its input back only at an EndDialog of its own.
        if (run.owner != nullptr) EnableWindow(run.owner, TRUE);
      }
      return dialog.SendMessage(message, wParam, lParam);
    case WM_NCDESTROY: {
      const LRESULT result = dialog.SendMessage(message, wParam, lParam);
      // The window is gone: the dialog and its controls no longer stand for windows (the
      // system menu was the window's own; the window has destroyed it).
      run.modal->Detach();
      return result;
    }
    default:
      return dialog.SendMessage(message, wParam, lParam);
  }
}

}  // namespace

namespace backend {

INT_PTR RunModalDialog(ModalDialog& dialog, const DialogTemplate& dialogTemplate, HWND owner) {
  ModalRun run;
  run.modal = &dialog;
  run.dialogTemplate = &dialogTemplate;
  run.owner = owner;
  const std::vector<WORD> memoryTemplate =
      BuildDialogTemplate(dialogTemplate, DialogFace(dialogTemplate));
  const INT_PTR boxResult = DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(memoryTemplate.data()), owner,
      &DialogProcedure, reinterpret_cast<LPARAM>(&run));
  dialog.Detach();
  // -1 when the window could not be made.
  return run.ended ? run.result : boxResult;
}

void EndModalDialog(HWND hWnd, int result) {
  if (ModalRun* run = RunOf(hWnd); run != nullptr) {
    run->ended = true;
    run->result = result;
  }
  ::EndDialog(hWnd, result);
}

LRESULT DialogDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const ModalRun* run = RunOf(hWnd);
  if (run == nullptr || run->defaultProc == nullptr) return 0;
  if (message == WM_CONTEXTMENU) {
    // A right click on the background, a static or a button, or Shift+F10 and the Menu key off
    // a field (a field keeps them for its own menu): the system menu, as on every backend,
    // where Windows would open none. From the keyboard (-1, -1) it opens as Alt+Space opens
    // it; at a point, through the system's own message for that (the task bar's), so that its
    // entries are enabled for the window's state as from the title bar.
    constexpr UINT kPopupSystemMenu = 0x0313;
    if (static_cast<short>(LOWORD(lParam)) == -1 && static_cast<short>(HIWORD(lParam)) == -1) {
      return CallWindowProcW(run->defaultProc, hWnd, WM_SYSCOMMAND, SC_KEYMENU, L' ');
    }
    return CallWindowProcW(run->defaultProc, hWnd, kPopupSystemMenu, 0, lParam);
  }
  if (message == WM_SETICON && wParam == ICON_SMALL) {
    // The caption and the task bar show the icon resource's own small picture.
    const auto smallIcon = reinterpret_cast<LPARAM>(SmallIconOf(reinterpret_cast<HICON>(lParam)));
    const LRESULT previous = CallWindowProcW(run->defaultProc, hWnd, message, wParam, smallIcon);
    return reinterpret_cast<LRESULT>(StandardIconOf(reinterpret_cast<HICON>(previous)));
  }
  return CallWindowProcW(run->defaultProc, hWnd, message, wParam, lParam);
}

}  // namespace backend
