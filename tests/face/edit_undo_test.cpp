#include "platform/edit_undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/contract/one_step_undo_cases.h"

// The one-step undo record driven as a field drives it: a small field of text and caret tells
// the record of every change, then undo, undo again and redo are asked of it.

namespace {

struct Field {
  std::u16string text;
  std::size_t caret = 0;
  EditUndoRecord record;

  void Write(std::u16string_view to) {
    record.Written(text, to);
    text = to;
    caret = 0;
  }
  void Edit(std::u16string after, std::size_t caretAfter) {
    record.Edited(text, after, caretAfter);
    text = std::move(after);
    caret = caretAfter;
  }
  void Type(std::u16string_view characters) {
    for (const char16_t c : characters) {
      std::u16string after = text;
      after.insert(caret, 1, c);
      Edit(after, caret + 1);
    }
  }
  void Backspace() {
    if (caret == 0) return;
    std::u16string after = text;
    after.erase(caret - 1, 1);
    Edit(after, caret - 1);
  }
  void Delete() {
    if (caret >= text.size()) return;
    std::u16string after = text;
    after.erase(caret, 1);
    Edit(after, caret);
  }
  void Paste(std::size_t from, std::size_t count, std::u16string_view what) {
    std::u16string after = text;
    after.replace(from, count, what);
    Edit(after, from + what.size());
  }
  bool Undo() {
    const auto restored = record.Undo(text);
    if (restored) text = restored->text, caret = restored->caret;
    return restored.has_value();
  }
  bool Redo() {
    const auto restored = record.Redo(text);
    if (restored) text = restored->text, caret = restored->caret;
    return restored.has_value();
  }
};

// The shared table's steps on the model field.
void RunStep(Field& field, const UndoStep& step, bool& selectedAll) {
  const std::u16string text(step.text, step.text + std::char_traits<char>::length(step.text));
  const bool over = selectedAll;
  selectedAll = false;
  switch (step.kind) {
    case UndoStep::kType:
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 && over) {
          field.Paste(0, field.text.size(), text.substr(0, 1));
        } else {
          field.Type(text.substr(i, 1));
        }
      }
      break;
    case UndoStep::kBackspace:
      field.Backspace();
      break;
    case UndoStep::kDelete:
      field.Delete();
      break;
    case UndoStep::kHome:
      field.caret = 0;
      break;
    case UndoStep::kEnd:
      field.caret = field.text.size();
      break;
    case UndoStep::kLeft:
      if (field.caret > 0) --field.caret;
      break;
    case UndoStep::kSelectAll:
      selectedAll = true;
      break;
    case UndoStep::kPaste:
      if (over) {
        field.Paste(0, field.text.size(), text);
      } else {
        field.Paste(field.caret, 0, text);
      }
      break;
    case UndoStep::kWrite:
      field.Write(text);
      break;
  }
}

class EditUndoTest : public testing::TestWithParam<OneStepUndoCase> {};

TEST_P(EditUndoTest, KeepsTheLastStepOnly) {
  const OneStepUndoCase& c = GetParam();
  Field field;
  bool selectedAll = false;
  for (const UndoStep& step : c.steps) RunStep(field, step, selectedAll);
  ASSERT_EQ(field.text, c.text);
  EXPECT_EQ(field.caret, c.caret);
  EXPECT_TRUE(field.record.CanUndo(field.text));
  EXPECT_FALSE(field.record.CanRedo(field.text));
  EXPECT_TRUE(field.Undo());
  EXPECT_EQ(field.text, c.undone) << "undo";
  EXPECT_EQ(field.caret, c.undoneCaret) << "caret after undo";
  EXPECT_FALSE(field.Undo()) << "a second undo";
  EXPECT_EQ(field.text, c.undone);
  EXPECT_TRUE(field.Redo());
  EXPECT_EQ(field.text, c.text) << "redo";
  EXPECT_FALSE(field.Redo()) << "a second redo";
  EXPECT_TRUE(field.Undo()) << "undo after redo";
  EXPECT_EQ(field.text, c.undone);
}

INSTANTIATE_TEST_SUITE_P(Edits, EditUndoTest, testing::ValuesIn(OneStepUndoCases()),
                         testing::PrintToStringParamName());

// Once the field holds a text the record does not know (a change it was not told of), neither
// undo nor redo touches it; an edit after an undo is a step of its own, with no redo.
TEST(EditUndoRecordTest, LeavesAnUnknownTextAloneAndDropsRedoOnEdit) {
  EditUndoRecord record;
  EXPECT_FALSE(record.Undo(u""));
  record.Written(u"1", u"2");
  EXPECT_FALSE(record.Undo(u"3"));
  ASSERT_TRUE(record.Undo(u"2"));
  record.Edited(u"1", u"15", 2);
  EXPECT_FALSE(record.CanRedo(u"15"));
  EXPECT_EQ(record.Undo(u"15")->text, u"1");
}

}  // namespace
