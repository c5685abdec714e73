#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog_keys.h"
#include "platform/dialog_plan.h"
#include "platform/edit_undo.h"
#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

class CWnd;

// The modal loop of a dialog, written once for every backend. Made, it has the backend make the
// dialog's window and controls from the template's plan (backend.h) and attaches the dialog to
// them; the dialog then runs OnInitDialog, and Run gives the first focus, has the window shown
// and carries out each event the backend returns (commands, system commands, the context menu,
// the dialog manager's keys, a field's edits and its one-step undo, a new layout, the window's
// loss) until the dialog ends; it then has the window destroyed and detaches the dialog.
class ModalLoop {
 public:
  // The window of `dialog` from `dialogTemplate` over `owner` (nullptr: none).
  ModalLoop(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND owner);
  ModalLoop(const ModalLoop&) = delete;
  ModalLoop& operator=(const ModalLoop&) = delete;
  // Destroys the window if Run has not.
  ~ModalLoop();

  // Whether the window was made (not without an application to run it in).
  bool Made() const { return m_window != nullptr; }

  // The focus to the first tab stop: what OnInitDialog returning TRUE asks for.
  void FocusFirst();

  // Shows the dialog (unless it ended already) and runs it until it ends; returns the code
  // given to End. May wait.
  INT_PTR Run();

  // Ends the running dialog of window `hWnd` with `result`; nothing when it has ended.
  static void End(HWND hWnd, int result);

  // The program wrote `text` into the window `hWnd`: for a field of a running dialog, one step of
  // its undo.
  static void Written(HWND hWnd, std::u16string_view text);

  // Whether an undo or a redo in the field `hWnd` of a running dialog would bring a text back
  // (for a backend's menu of the field).
  static bool CanUndo(HWND hWnd);
  static bool CanRedo(HWND hWnd);

  // For a backend that answers its toolkit's key at once: whether the dialog manager takes `key`
  // in the running dialog of window `hWnd` with the focus on control `focus` (none: the
  // background). A key it does not take is the focused control's.
  static bool TakesKey(HWND hWnd, DialogKey key, std::optional<std::size_t> focus);

  // For a backend whose events arise while the toolkit's own are handled: carries `event` out
  // now on the running dialog of window `hWnd`, as the loop would. May wait.
  static void CarryOut(HWND hWnd, const backend::DialogEvent& event);

 private:
  // The dialogs whose windows exist, outermost first; each runs over the ones before it.
  static std::vector<ModalLoop*>& Loops();
  static ModalLoop* Find(HWND hWnd);
  // The index of control `hWnd`, if it is one of this dialog's.
  std::optional<std::size_t> IndexOf(HWND hWnd) const;
  void Destroy();
  void Dispatch(const backend::DialogEvent& event);
  void RunKey(DialogKey key, std::optional<std::size_t> focus);

  CWnd& m_dialog;
  const DialogTemplate& m_template;
  HWND m_window = nullptr;
  DialogPlan m_plan;
  // The controls in template order.
  std::vector<HWND> m_controls;
  // Each control's one-step undo (used by fields), and its text as the record last saw it.
  std::vector<EditUndoRecord> m_undo;
  std::vector<std::u16string> m_shown;
  bool m_ended = false;
  int m_result = 0;
};
