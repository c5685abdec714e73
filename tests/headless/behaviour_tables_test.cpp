/*
 * Plugs the headless backend into the shared behaviour tables and tests the reader of those
 * tables. The driver turns each action and question of a row into a call on the innermost running
 * dialog, which it keeps on a stack while that dialog's rows run. Before an action it arms a menu
 * hook, so a menu opened by the action is recorded and answered with the command chosen
 * beforehand. The tables are registered with a factory for drivers during static initialisation.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "res/resource.h"
#include "tests/contract/behaviour/behaviour_table.h"
#include "ui/varnodel_dlg.h"

// The behaviour tables of tests/contract/behaviour on the headless backend: each row through
// the face's dialog manager, in memory.

namespace {

using headless::RunningDialog;

class HeadlessDriver : public BehaviourDriver {
 public:
  // The backend's state is global, so it is reset on both sides of a driver's life; the hooks
  // handed to it capture this driver.
  HeadlessDriver() { headless::Reset(); }
  ~HeadlessDriver() override { headless::Reset(); }

  void RunCalculator(const std::function<void()>& rows) override {
    // The hook has to be in place before DoModal, which opens the dialog that the rows run on.
    WhenNextDialogOpens(rows);
    CVarnodelDlg dlg;
    dlg.DoModal();
  }

  void WhenNextDialogOpens(std::function<void()> rows) override {
    // Dialogs nest: rows may open another dialog, whose own hook pushes it on top. The pop
    // afterwards makes the opener the target again. The stored pointer is used only while this
    // callback runs.
    headless::OnNextDialog([this, rows = std::move(rows)](RunningDialog& dialog) {
      m_dialogs.push_back(&dialog);
      rows();
      m_dialogs.pop_back();
    });
  }

  void Type(int id, const std::string& text) override {
    Begin();
    Top().Type(id, text);
  }
  void Press(BehaviourKey key) override {
    Begin();
    Top().Press(ToDialogKey(key));
  }
  void Click(int id) override {
    Begin();
    Top().Click(id);
  }
  void RightClickBackground() override {
    Begin();
    Top().RightClickBackground();
  }
  void Close() override {
    Begin();
    Top().Close();
  }
  void Undo() override {
    Begin();
    Top().Undo();
  }
  // Only stored here; the next menu to open takes it, so Choose comes before the action that opens
  // the menu.
  void Choose(int command) override { m_choice = static_cast<UINT>(command); }

  int TemplateId() override { return Top().TemplateId(); }
  std::string Caption() override { return Top().Caption(); }
  std::optional<int> FocusId() override { return Top().FocusId(); }
  std::string Text(int id) override { return Top().Text(id); }
  // An indeterminate box counts as not checked, since only BST_CHECKED compares equal.
  bool Checked(int id) override { return Top().State(id) == static_cast<int>(BST_CHECKED); }
  bool Ended() override { return Top().Ended(); }
  int Result() override { return Top().Result(); }
  bool SystemMenuOpened() override { return m_menuOpened; }
  // Answers from the menu shown last, even if later actions opened none; ask SystemMenuOpened()
  // whether the latest one did. No value means that the menu had no such command.
  std::optional<std::pair<std::string, bool>> MenuEntry(int command) override {
    for (const headless::ShownMenuEntry& entry : m_menu) {
      if (entry.command == static_cast<UINT>(command)) return std::pair(entry.text, entry.enabled);
    }
    return std::nullopt;
  }

 private:
  static DialogKey ToDialogKey(BehaviourKey key) {
    switch (key) {
      case BehaviourKey::kEnter:
        return DialogKey::kEnter;
      case BehaviourKey::kEscape:
        return DialogKey::kEscape;
      case BehaviourKey::kTab:
        return DialogKey::kTab;
      case BehaviourKey::kShiftTab:
        return DialogKey::kShiftTab;
      case BehaviourKey::kAltSpace:
        return DialogKey::kAltSpace;
      case BehaviourKey::kAltF4:
        return DialogKey::kAltF4;
      case BehaviourKey::kContextMenu:
        return DialogKey::kContextMenu;
    }
    // Reached only by a value outside the cases above, each of which returns.
    return DialogKey::kEnter;
  }

  // Needs a dialog on the stack, so actions and questions belong inside the rows callback.
  RunningDialog& Top() { return *m_dialogs.back(); }

  // An action begins: any menu it opens is recorded and gets the pending choice. Every menu
  // the backend shows is the system menu (a field's own is the toolkit's, which it has none of).
  void Begin() {
    // Cleared for each action, so that the flag tells of this action and not of an earlier one.
    m_menuOpened = false;
    headless::OnNextMenu([this](const std::vector<headless::ShownMenuEntry>& entries) {
      m_menuOpened = true;
      m_menu = entries;
      // The choice serves one menu: it is handed over and set back to 0, so a later menu without a
      // new Choose gets 0.
      return std::exchange(m_choice, 0u);
    });
  }

  std::vector<RunningDialog*> m_dialogs;
  UINT m_choice = 0;
  bool m_menuOpened = false;
  std::vector<headless::ShownMenuEntry> m_menu;
};

// The reader: a row reads as its words and text, an `in` block joins the action before it, and
// every fault of a file is named with its line, so that no row of a table is silently lost.
TEST(BehaviourTableReaderTest, ReadsRowsAndBlocksAndNamesEachFault) {
  const std::string path = testing::TempDir() + "behaviour_reader_test.txt";
  {
    // The inner scope closes the stream, so the whole text is on disk before it is read.
    std::ofstream file(path);
    file << "# a comment\n"
            "case first\n"
            "  not-on web qt -- why\n"
            "  type IDC_NUMERATOR 1 2\n"
            "  type IDC_DENOMINATOR\n"
            "  press AltSpace\n"
            "  in IDD_ABOUT_BOX\n"
            "    expect-text IDC_PLAN_TARGET_FIRST+9 a\\tb\n"
            "  end\n"
            "case faults\n"
            "  frobnicate IDOK\n"
            "  click IDC_NOTHING\n"
            "  press Space\n"
            "  expect-running now\n"
            "  end\n"
            "  press Enter\n"
            "  in IDD_PLANNER\n";
  }
  // The resource header supplies the numbers for names such as IDC_NUMERATOR.
  const BehaviourTable table = ReadBehaviourTable(path, BehaviourNames(VARNODEL_RESOURCE_HEADER));
  ASSERT_EQ(table.cases.size(), 2u);
  const BehaviourCase& first = table.cases[0];
  EXPECT_EQ(first.notOn, (std::vector<std::string>{"web", "qt"}));
  ASSERT_EQ(first.rows.size(), 3u);
  // The text after the control's name stays one word, inner space included; a row without text
  // gets an empty second word.
  EXPECT_EQ(first.rows[0].words, (std::vector<std::string>{"IDC_NUMERATOR", "1 2"}));
  EXPECT_EQ(first.rows[1].words, (std::vector<std::string>{"IDC_DENOMINATOR", ""}));
  EXPECT_EQ(first.rows[2].opens, std::optional(IDD_ABOUT_BOX));
  ASSERT_EQ(first.rows[2].block.size(), 1u);
  EXPECT_EQ(first.rows[2].block[0].line, 8);
  // The file holds a backslash and a t; the reader turns them into one tab.
  EXPECT_EQ(first.rows[2].block[0].words[1], "a\tb");
  // Reading goes on after a fault, so one pass reports all six. The block left open is named by
  // the line of its `in`, 17.
  EXPECT_EQ(table.problems, (std::vector<std::string>{
                                "behaviour_reader_test.txt:11: unknown row `frobnicate`",
                                "behaviour_reader_test.txt:12: no number for `IDC_NOTHING`",
                                "behaviour_reader_test.txt:13: no key `Space`",
                                "behaviour_reader_test.txt:14: `expect-running` takes 0 words",
                                "behaviour_reader_test.txt:15: `end` without `in`",
                                "behaviour_reader_test.txt:17: an `in` block is not ended",
                            }));
  std::remove(path.c_str());
}

// Initialising this constant runs the registration before main, and so before RUN_ALL_TESTS looks
// for tests to run.
const bool kRegistered = [] {
  RegisterBehaviourTables(VARNODEL_BEHAVIOUR_DIR, VARNODEL_RESOURCE_HEADER, "headless",
                          [] { return std::make_unique<HeadlessDriver>(); });
  return true;
}();

}  // namespace
