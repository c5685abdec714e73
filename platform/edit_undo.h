#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The undo history of a single-line field, kept to one step as an edit control keeps it, written
// once for every backend. The backend tells the record of each change to the field's text (a
// program's write, or the user's edit with the caret after it) and asks it what Undo and Redo
// bring back. The last step is the last write, or the user's last edit; a typed run (characters
// put in one after another at the caret) and a run of BackSpace or Delete go on in one step.
// Undo brings back the text before the last step, Redo the text after it; a second Undo does
// nothing, nor does either once the field holds a text the record does not know.
class EditUndoRecord {
 public:
  // What Undo or Redo puts in the field, and where the caret then stands.
  struct Restored {
    std::u16string text;
    std::size_t caret = 0;
  };

  // A program replaced the whole text `before` by `after`: one step of its own.
  void Written(std::u16string_view before, std::u16string_view after);
  // The user changed `before` into `after`, the caret at `caret` after the change.
  void Edited(std::u16string_view before, std::u16string_view after, std::size_t caret);

  bool CanUndo(std::u16string_view now) const;
  bool CanRedo(std::u16string_view now) const;
  // The text before the last step, while the field holds the text after it; the record then
  // waits for a Redo.
  std::optional<Restored> Undo(std::u16string_view now);
  // The text after the last step, while the field holds the text an Undo brought back.
  std::optional<Restored> Redo(std::u16string_view now);

 private:
  // How the user's last edit may be carried on in the same step.
  enum class Run { kNone, kTyping, kRemoving };

  bool m_has = false;
  bool m_undone = false;
  std::u16string m_before;
  std::u16string m_after;
  Run m_run = Run::kNone;
  // The caret after the last edit of the run.
  std::size_t m_caret = 0;
};
