#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The dialogs' behaviour tables (tests/contract/behaviour/*.txt, described in its README.md),
// read and run by the C++ harnesses: a harness implements BehaviourDriver over its backend and
// registers each case of a table as a GoogleTest test with RegisterBehaviourTable.

// One row of a table, with the rows of its `in` block when it has one.
struct BehaviourRow {
  int line = 0;
  std::string verb;
  // The row's words after the verb; a row that takes a text has it whole as its last word.
  std::vector<std::string> words;
  // `in IDD_X` after the row: the template the action opens and the rows run in it.
  std::optional<int> opens;
  std::vector<BehaviourRow> block;
};

struct BehaviourCase {
  std::string name;
  int line = 0;
  // The backends the case leaves out (`not-on`).
  std::vector<std::string> notOn;
  std::vector<BehaviourRow> rows;
};

struct BehaviourTable {
  std::string file;
  std::vector<BehaviourCase> cases;
  // Problems of the file itself (an unknown verb, a name no one defines, a block left open):
  // each becomes a failing test of its own.
  std::vector<std::string> problems;
};

// The numbers of the names a table uses: res/resource.h's, read from `resourceHeader`, and the
// framework's (IDOK, IDCANCEL, IDC_STATIC, SC_*).
std::map<std::string, int> BehaviourNames(const std::string& resourceHeader);

// Reads the table `path`, resolving names with `names`.
BehaviourTable ReadBehaviourTable(const std::string& path, const std::map<std::string, int>& names);

// The key a `press` row names.
enum class BehaviourKey { kEnter, kEscape, kTab, kShiftTab, kAltSpace, kAltF4, kContextMenu };

// What a harness does for each row, on the dialog that runs now (the innermost one open).
class BehaviourDriver {
 public:
  virtual ~BehaviourDriver() = default;

  // Runs the calculator modally and `rows` inside its modal loop once it is shown with its first
  // focus; ends it with IDCANCEL if it still runs after them.
  virtual void RunCalculator(const std::function<void()>& rows) = 0;
  // Arranges that `rows` run in the next dialog to open, as the dialog that runs now, once it is
  // shown with its first focus; the harness cancels it if it still runs after them.
  virtual void WhenNextDialogOpens(std::function<void()> rows) = 0;

  virtual void Type(int id, const std::string& text) = 0;
  virtual void Press(BehaviourKey key) = 0;
  virtual void Click(int id) = 0;
  virtual void RightClickBackground() = 0;
  virtual void Close() = 0;
  virtual void Undo() = 0;
  // The next menu to open: choose `command` from it (0: close it without a choice).
  virtual void Choose(int command) = 0;
  // Called after every action: lets what the action set going settle (a menu, a dialog).
  virtual void Settle() {}

  virtual int TemplateId() = 0;
  virtual std::string Caption() = 0;
  // The identifier of the control with the focus; none when no control has it.
  virtual std::optional<int> FocusId() = 0;
  virtual std::string Text(int id) = 0;
  virtual bool Checked(int id) = 0;
  virtual bool Ended() = 0;
  virtual int Result() = 0;
  // Whether the system menu opened since the last action began.
  virtual bool SystemMenuOpened() = 0;
  // The text of the entry `command` of the last system menu that opened, and whether it was
  // enabled; none when it had no such entry.
  virtual std::optional<std::pair<std::string, bool>> MenuEntry(int command) = 0;
};

// Registers each case of the table `file` (a name in `folder`) as a test of the suite named
// after the file (Behaviour_<name>), run with a driver that `make` gives for each case: each row
// that does not hold is a failure of that test, and a fault of the file a failing test of its
// own. `backend` names this harness for `not-on`.
void RegisterBehaviourTable(const std::string& folder, const std::string& file,
                            const std::string& resourceHeader, const std::string& backend,
                            std::function<std::unique_ptr<BehaviourDriver>()> make);

// Registers every table of `folder` (each *.txt file there, in the order of their names) as
// RegisterBehaviourTable does. A folder that holds no table is a failing test of its own.
void RegisterBehaviourTables(const std::string& folder, const std::string& resourceHeader,
                             const std::string& backend,
                             std::function<std::unique_ptr<BehaviourDriver>()> make);
