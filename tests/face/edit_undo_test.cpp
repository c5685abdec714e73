#include "platform/edit_undo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

struct UndoCase {
  std::string name;
  void (*edit)(Field&);
  std::u16string text;    // after the edits
  std::u16string undone;  // after an undo (a second undo leaves it)
  std::size_t caret;      // after the undo
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

class EditUndoTest : public testing::TestWithParam<UndoCase> {};

TEST_P(EditUndoTest, KeepsTheLastStepOnly) {
  const UndoCase& c = GetParam();
  Field field;
  c.edit(field);
  ASSERT_EQ(field.text, c.text);
  EXPECT_TRUE(field.record.CanUndo(field.text));
  EXPECT_FALSE(field.record.CanRedo(field.text));
  EXPECT_TRUE(field.Undo());
  EXPECT_EQ(field.text, c.undone) << "undo";
  EXPECT_EQ(field.caret, c.caret) << "caret after undo";
  EXPECT_FALSE(field.Undo()) << "a second undo";
  EXPECT_EQ(field.text, c.undone);
  EXPECT_TRUE(field.Redo());
  EXPECT_EQ(field.text, c.text) << "redo";
  EXPECT_FALSE(field.Redo()) << "a second redo";
  EXPECT_TRUE(field.Undo()) << "undo after redo";
  EXPECT_EQ(field.text, c.undone);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditUndoTest,
    testing::Values(
        UndoCase{"write_after_typing", [](Field& f) { f.Type(u"12"), f.Write(u"63.27"); },
                 u"63.27", u"12", 2},
        UndoCase{"typed_run", [](Field& f) { f.Type(u"319"); }, u"319", u"", 0},
        UndoCase{"last_of_many_edits",
                 [](Field& f) {
                   f.Type(u"1"), f.Backspace(), f.Type(u"2"), f.Backspace(), f.Type(u"7");
                 },
                 u"7", u"", 0},
        UndoCase{"typed_inside_a_write",
                 [](Field& f) { f.Write(u"12345"), f.caret = 3, f.Type(u"9"); }, u"123945",
                 u"12345", 3},
        UndoCase{"typing_over_a_selection",
                 [](Field& f) { f.Write(u"63.27"), f.Paste(0, 5, u"1"), f.Type(u"2"); }, u"12",
                 u"63.27", 5},
        UndoCase{"typing_elsewhere_starts_a_step",
                 [](Field& f) { f.Type(u"12"), f.caret = 0, f.Type(u"4"); }, u"412", u"12", 0},
        UndoCase{"run_of_backspaces", [](Field& f) { f.Write(u"1234"), f.caret = 4, f.Backspace(),
                                                     f.Backspace(); },
                 u"12", u"1234", 4},
        UndoCase{"run_of_deletes",
                 [](Field& f) { f.Write(u"1234"), f.caret = 1, f.Delete(), f.Delete(); }, u"14",
                 u"1234", 3},
        UndoCase{"typing_after_backspaces",
                 [](Field& f) { f.Write(u"1234"), f.caret = 4, f.Backspace(), f.Type(u"5"); },
                 u"1235", u"123", 3},
        UndoCase{"paste_over_everything",
                 [](Field& f) { f.Type(u"12"), f.Paste(0, 2, u"777"); }, u"777", u"12", 2},
        UndoCase{"typed_after_a_paste", [](Field& f) { f.Paste(0, 0, u"77"), f.Type(u"1"); },
                 u"771", u"77", 2}),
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
