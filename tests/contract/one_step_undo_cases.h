#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// A field's one-step undo as a person meets it, one table for every harness: the face's record
// driven by a model field, and each backend's real field driven by its keys. After the steps
// the field holds `text` with the caret at `caret`; Ctrl+Z brings back `undone` with the caret
// at `undoneCaret`, a second Ctrl+Z leaves it, and Ctrl+Y brings `text` again.
struct UndoStep {
  enum Kind {
    kType,       // `text` typed at the caret, character by character
    kBackspace,  // BackSpace
    kDelete,     // Delete
    kHome,       // the caret to the start
    kEnd,        // the caret to the end
    kLeft,       // the caret one to the left
    kSelectAll,  // Ctrl+A
    kPaste,      // `text` pasted at the caret or over the selection
    kWrite,      // the program writes `text` (ASCII, so the same in CP932)
  } kind;
  const char* text = "";
};

struct OneStepUndoCase {
  const char* name;
  std::vector<UndoStep> steps;
  std::u16string text;
  std::size_t caret;
  std::u16string undone;
  std::size_t undoneCaret;
};

inline void PrintTo(const OneStepUndoCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<OneStepUndoCase>& OneStepUndoCases() {
  using S = UndoStep;
  static const std::vector<OneStepUndoCase> cases{
      {"write_after_typing", {{S::kType, "12"}, {S::kWrite, "63.27"}}, u"63.27", 0, u"12", 2},
      {"typed_run", {{S::kType, "319"}}, u"319", 3, u"", 0},
      {"last_of_many_edits",
       {{S::kType, "1"}, {S::kBackspace}, {S::kType, "2"}, {S::kBackspace}, {S::kType, "7"}},
       u"7", 1, u"", 0},
      {"run_after_dropped_steps", {{S::kType, "5"}, {S::kBackspace}, {S::kType, "12"}}, u"12", 2,
       u"", 0},
      {"typed_inside_a_write",
       {{S::kWrite, "12345"}, {S::kEnd}, {S::kLeft}, {S::kLeft}, {S::kType, "9"}}, u"123945", 4,
       u"12345", 3},
      {"typing_over_a_selection",
       {{S::kWrite, "63.27"}, {S::kSelectAll}, {S::kType, "12"}}, u"12", 2, u"63.27", 5},
      {"typing_elsewhere_starts_a_step", {{S::kType, "12"}, {S::kHome}, {S::kType, "4"}}, u"412",
       1, u"12", 0},
      {"run_of_backspaces", {{S::kWrite, "1234"}, {S::kEnd}, {S::kBackspace}, {S::kBackspace}},
       u"12", 2, u"1234", 4},
      {"run_of_deletes",
       {{S::kWrite, "1234"}, {S::kHome}, {S::kDelete}, {S::kDelete}}, u"34", 0, u"1234", 2},
      {"typing_after_backspaces",
       {{S::kWrite, "1234"}, {S::kEnd}, {S::kBackspace}, {S::kType, "5"}}, u"1235", 4, u"123", 3},
      {"paste_over_everything", {{S::kType, "12"}, {S::kSelectAll}, {S::kPaste, "777"}}, u"777", 3,
       u"12", 2},
      {"typed_after_a_paste", {{S::kPaste, "77"}, {S::kType, "1"}}, u"771", 3, u"77", 2},
  };
  return cases;
}
