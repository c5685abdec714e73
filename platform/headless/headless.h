#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog_keys.h"
#include "platform/win_vocabulary.h"

struct WindowHandle;

// What a test drives the headless backend by: the dialog that runs, as a person would use it
// (keys through the face's dialog manager, texts typed into fields, clicks), and what it shows.
namespace headless {

// A dialog while its modal loop runs.
class RunningDialog {
 public:
  explicit RunningDialog(WindowHandle& window) : m_window(window) {}

  int TemplateId() const;
  std::string Caption() const;
  // The UTF-8 text of the control `id`.
  std::string Text(int id) const;
  // The text of the control `id` as the backend holds it (UTF-16), and a text put there as a
  // toolkit's field would hold it, lone surrogates and all.
  std::u16string Shown(int id) const;
  void SetShown(int id, std::u16string text);
  // Whether the check box `id` is checked (false for any other control).
  bool Checked(int id) const;
  // The identifier of the control with the focus; none when the background has it.
  std::optional<int> FocusId() const;

  // Gives the field `id` the focus and types `text` over what it holds: one undo step.
  void Type(int id, std::string_view text);
  // A key, as the dialog manager takes it; a key it leaves to the control does nothing here.
  void Press(DialogKey key);
  // Ctrl+Z in the focused field: back to the text before its last replacement, once.
  void Undo();
  // A click on the control `id`: a button's command (a check box turns over first); a static
  // takes no focus and does nothing.
  void Click(int id);
  // A right click on the dialog's background.
  void RightClickBackground();
  // The window's close button (WM_SYSCOMMAND SC_CLOSE).
  void Close();

  bool Ended() const;
  int Result() const;

  // What owner-drawn controls drew, in order, since the dialog opened.
  std::size_t DrawCount(int id) const;
  // The texts drawn on the owner-drawn control `id` since the dialog opened, in order (UTF-8).
  std::vector<std::string> DrawnTexts(int id) const;

 private:
  // The field of index `index` holds the text the user's edit left: the dialog hears of it.
  void Edited(std::size_t index);
  // Carries `event` out on the dialog, then has its invalid drawn controls drawn.
  void CarryOut(const backend::DialogEvent& event);
  void Settle();

  WindowHandle& m_window;
};

// Runs `step` on the next dialog to open, once it is shown and its first focus set. A dialog
// that `step` leaves running is cancelled as a lost window is (IDCANCEL), so that no test hangs.
void OnNextDialog(std::function<void(RunningDialog&)> step);

// The entries of a system menu as it opens: the text (UTF-8, "&" marks) and the command of each,
// a separator as 0 with an empty text, and whether it is enabled.
struct ShownMenuEntry {
  UINT command = 0;
  std::string text;
  bool enabled = true;
};

// Chooses from the next menu to open: returns the command (0: none, the menu closes).
void OnNextMenu(std::function<UINT(const std::vector<ShownMenuEntry>&)> choose);

// The entries of the last menu that opened.
const std::vector<ShownMenuEntry>& LastMenu();

// Forgets every pending step and choice, and the last menu.
void Reset();

}  // namespace headless
