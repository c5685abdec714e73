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
#include "platform/win32/wide_text.h"

namespace {

// A dialog's window from its making to its destruction, which the window carries (DWLP_USER)
// from WM_INITDIALOG on. The system's dialog manager makes its controls from the template and
// answers its keys, as it does for every dialog of the platform.
struct DialogRun {
  CWnd* dialog = nullptr;
  const DialogTemplate* dialogTemplate = nullptr;
  HWND window = nullptr;
  HWND owner = nullptr;
  // The controls the system made, in template order.
  std::vector<HWND> controls;
  // The window procedure the dialog's own went in front of: the dialog manager's default
  // processing.
  WNDPROC defaultProc = nullptr;
  bool ownerDisabled = false;
  bool ended = false;
  // Destroyed, from outside or at the end.
  bool destroyed = false;
};

// The dialogs whose windows exist, outermost first.
std::vector<std::unique_ptr<DialogRun>>& Runs() {
  static std::vector<std::unique_ptr<DialogRun>> runs;
  return runs;
}

DialogRun* RunOf(HWND hWnd) {
  for (const auto& run : Runs()) {
    if (run->window == hWnd) return run.get();
  }
  return nullptr;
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

// The dialog's window procedure: every message through the dialog's message map once the
// dialog stands for the window; what no entry handles goes on to the dialog manager
// (CDialog::DefWindowProc).
LRESULT CALLBACK WindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog procedure: at WM_INITDIALOG the window becomes the run's and its own window
// procedure goes in front of the dialog manager's; it sets no focus (the face gives the first
// one). Every later message reaches WindowProcedure first, so the procedure leaves them to the
// dialog manager.
INT_PTR CALLBACK DialogProcedure(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  auto& run = *reinterpret_cast<DialogRun*>(lParam);
  run.window = hWnd;
  SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
  run.defaultProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
  return FALSE;
}

LRESULT CALLBACK WindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogRun& run = *reinterpret_cast<DialogRun*>(GetWindowLongPtrW(hWnd, DWLP_USER));
  CWnd& dialog = *run.dialog;
  if (dialog.m_hWnd != hWnd) {
    // Before the face has attached the dialog, or once it has detached it: the dialog
    // manager's.
    if (message == WM_NCDESTROY) run.destroyed = true;
    return CallWindowProcW(run.defaultProc, hWnd, message, wParam, lParam);
  }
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
        // The owner has its input back at once, as at an end of the dialog's own.
        if (run.ownerDisabled) EnableWindow(run.owner, TRUE);
        run.ownerDisabled = false;
      }
      return dialog.SendMessage(message, wParam, lParam);
    case WM_NCDESTROY: {
      const LRESULT result = dialog.SendMessage(message, wParam, lParam);
      run.destroyed = true;
      return result;
    }
    default:
      return dialog.SendMessage(message, wParam, lParam);
  }
}

}  // namespace

namespace backend {

DialogWindow CreateDialogWindow(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND owner) {
  auto run = std::make_unique<DialogRun>();
  run->dialog = &dialog;
  run->dialogTemplate = &dialogTemplate;
  run->owner = owner;
  // Made hidden: the face shows it once OnInitDialog has run. (The face is chosen once for the
  // resource's own template.)
  DialogTemplate hidden = dialogTemplate;
  hidden.style &= ~static_cast<DWORD>(WS_VISIBLE);
  const std::vector<WORD> memoryTemplate =
      BuildDialogTemplate(hidden, DialogFace(dialogTemplate));
  const HWND hWnd = CreateDialogIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(memoryTemplate.data()), owner,
      &DialogProcedure, reinterpret_cast<LPARAM>(run.get()));
  if (hWnd == nullptr) return {};
  for (HWND child = GetWindow(hWnd, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    run->controls.push_back(child);
  }
  ApplyAccessibleTexts(hWnd, dialogTemplate);
  // The dialog units of its font, as the dialog manager maps them.
  RECT units = {0, 0, 4, 8};
  MapDialogRect(hWnd, &units);
  Runs().push_back(std::move(run));
  return {hWnd, DialogBaseUnits{units.right, units.bottom}};
}

HWND CreateDialogControl(HWND hWnd, const DialogPlan&, std::size_t index) {
  // The dialog manager made the controls from the template, in its order.
  const DialogRun* run = RunOf(hWnd);
  return run != nullptr && index < run->controls.size() ? run->controls[index] : nullptr;
}

void FocusDialogControl(HWND hWnd) {
  // As the dialog manager moves the focus: a field's whole text selected.
  SendMessageW(GetParent(hWnd), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hWnd), TRUE);
}

void ShowDialogWindow(HWND hWnd, const DialogTemplate& dialogTemplate) {
  DialogRun* run = RunOf(hWnd);
  if (run == nullptr || run->destroyed) return;
  if (dialogTemplate.x == 0 && dialogTemplate.y == 0 && (dialogTemplate.style & DS_CENTER) == 0) {
    CentreDialog(hWnd, run->owner);
  }
  // The owner takes no input while the dialog runs.
  if (run->owner != nullptr && IsWindowEnabled(run->owner)) {
    EnableWindow(run->owner, FALSE);
    run->ownerDisabled = true;
  }
  ShowWindow(hWnd, SW_SHOWNORMAL);
}

DialogEvent NextDialogEvent(HWND hWnd) {
  DialogRun* run = RunOf(hWnd);
  MSG message = {};
  while (run != nullptr && !run->ended && !run->destroyed) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is quitting: the dialog's loop makes way for the one that asked, as a lost
      // window does.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      return DialogEvent::Lost();
    }
    if (!IsDialogMessageW(hWnd, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return run != nullptr && run->destroyed && !run->ended ? DialogEvent::Lost() : DialogEvent{};
}

void EndDialogEvents(HWND hWnd, int) {
  DialogRun* run = RunOf(hWnd);
  if (run == nullptr) return;
  run->ended = true;
  if (run->destroyed) return;
  // As the dialog manager ends a dialog: the owner has its input back first, so that it is the
  // window activated, then the dialog is hidden at once (destroyed when its loop returns).
  if (run->ownerDisabled) EnableWindow(run->owner, TRUE);
  run->ownerDisabled = false;
  ShowWindow(hWnd, SW_HIDE);
  // Wakes a loop waiting for a message (a dialog over this one may end it).
  PostMessageW(hWnd, WM_NULL, 0, 0);
}

void DestroyDialogWindow(HWND hWnd) {
  auto& runs = Runs();
  const auto it = std::find_if(runs.begin(), runs.end(),
                               [hWnd](const auto& run) { return run->window == hWnd; });
  if (it == runs.end()) return;
  DialogRun& run = **it;
  // The owner has its input back before the dialog goes, so that it is the one activated.
  if (run.ownerDisabled) EnableWindow(run.owner, TRUE);
  run.ownerDisabled = false;
  if (!run.destroyed) DestroyWindow(hWnd);
  runs.erase(it);
}

void RestoreFieldText(HWND hWnd, std::u16string_view text, std::size_t caret) {
  const std::wstring wide = WideFromUtf16(text);
  SetWindowTextW(hWnd, wide.c_str());
  SendMessageW(hWnd, EM_SETSEL, caret, caret);
}

LRESULT DialogDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const DialogRun* run = RunOf(hWnd);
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
