#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog_keys.h"
#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

class CDialog;

// The modal loop of a dialog, written once for every backend: the face makes the dialog's plan,
// has the backend make its window and controls (backend.h), attaches the dialog, calls
// OnInitDialog, gives the first focus, has the window shown and carries out each event the
// backend returns (commands, system commands, the context menu, the dialog manager's keys, a
// field's edits and its one-step undo, a new layout, the window's loss) until the dialog ends.
class ModalLoop {
 public:
  // Runs `dialog` from `dialogTemplate` over `owner` (nullptr: none), as CDialog::DoModal
  // documents. Returns the code given to End, or -1 when the window cannot be made. May wait.
  static INT_PTR Run(CDialog& dialog, const DialogTemplate& dialogTemplate, HWND owner);

  // Ends the running dialog of window `hWnd` with `result`; nothing when it has ended.
  static void End(HWND hWnd, int result);

  // The program wrote `text` into the window `hWnd`: for a field of a running dialog, one step of
  // its undo.
  static void Written(HWND hWnd, std::u16string_view text);

  // For a backend that answers its toolkit's key at once: whether the dialog manager takes `key`
  // in the running dialog of window `hWnd` with the focus on control `focus` (none: the
  // background). A key it does not take is the focused control's.
  static bool TakesKey(HWND hWnd, DialogKey key, std::optional<std::size_t> focus);

  // For a backend whose events happen inside a test's step: carries `event` out now on the
  // running dialog of window `hWnd`, as the loop would. May wait.
  static void CarryOut(HWND hWnd, const backend::DialogEvent& event);

 private:
  struct Running;
  // The dialogs whose loops run, outermost first; each runs over the ones before it.
  static std::vector<Running*>& Runs();
  static Running* Find(HWND hWnd);
  static void Attach(Running& run);
  static void Detach(Running& run);
  static void Dispatch(Running& run, const backend::DialogEvent& event);
  static void RunKey(Running& run, DialogKey key, std::optional<std::size_t> focus);
};
