/*
 * Turns text tables of actions and expectations into GoogleTest tests that play them on a driver
 * of the calculator. For each .txt file of a folder, TableReader builds cases of rows, and a test
 * is registered for each case that the backend does not leave out. Faults in a table are collected
 * while reading and registered as failing tests, so its other cases still run. A case test makes a
 * driver, and CaseRunner works through the rows, nesting where an action opens a dialog.
 * Registration must come before RUN_ALL_TESTS, and tables and names stay in static storage because
 * the tests refer to them.
 */
#include "tests/contract/behaviour/behaviour_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "platform/win_vocabulary.h"

namespace {

// The verbs of the rows: the number of words each takes, and whether a text follows them (the
// rest of the line, possibly empty).
struct VerbShape {
  int words;
  // When set, BehaviourRow::words gets one entry more than `words` says: `type NAME abc` is stored
  // as "NAME" and "abc".
  bool text;
};

// The reader refuses verbs that are not listed here. A new verb also needs its branch in
// CaseRunner, which passes over one it does not know without a failure, and an entry in NamedWords
// if it takes a name.
const std::map<std::string, VerbShape>& Verbs() {
  static const std::map<std::string, VerbShape> verbs = {
      {"type", {1, true}},
      {"press", {1, false}},
      {"click", {1, false}},
      {"right-click-background", {0, false}},
      {"close", {0, false}},
      {"undo", {0, false}},
      {"choose", {1, false}},
      {"expect-caption", {0, true}},
      {"expect-focus", {1, false}},
      {"expect-text", {1, true}},
      {"expect-checked", {1, false}},
      {"expect-unchecked", {1, false}},
      {"expect-menu", {1, true}},
      {"expect-system-menu", {0, false}},
      {"expect-no-system-menu", {0, false}},
      {"expect-running", {0, false}},
      {"expect-ended", {1, false}},
  };
  return verbs;
}

// The words of a row that take a name, by verb: their positions.
std::vector<std::size_t> NamedWords(const std::string& verb) {
  // `press` is missing because its word is a key, which the reader looks up in Keys() instead.
  if (verb == "type" || verb == "click" || verb == "choose" || verb == "expect-text" ||
      verb == "expect-checked" || verb == "expect-unchecked" || verb == "expect-menu" ||
      verb == "expect-ended" || verb == "expect-focus") {
    return {0};
  }
  return {};
}

// Used twice: the reader refuses a key not listed here, and so the runner can look it up with at()
// without an exception.
const std::map<std::string, BehaviourKey>& Keys() {
  static const std::map<std::string, BehaviourKey> keys = {
      {"Enter", BehaviourKey::kEnter},
      {"Escape", BehaviourKey::kEscape},
      {"Tab", BehaviourKey::kTab},
      {"ShiftTab", BehaviourKey::kShiftTab},
      {"AltSpace", BehaviourKey::kAltSpace},
      {"AltF4", BehaviourKey::kAltF4},
      {"ContextMenu", BehaviourKey::kContextMenu},
  };
  return keys;
}

// `\t` in a text is a tab.
std::string Unescape(const std::string& text) {
  // A backslash before another character, or at the end, stays as it is: `a\tb\n` gives a, a tab,
  // b and then the two characters `\n`.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 't') {
      out += '\t';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The number of `NAME` or `NAME+N` (or a plain number); none when the name is unknown.
std::optional<int> Resolve(const std::string& word, const std::map<std::string, int>& names) {
  // Without a plus sign the whole word is the name and the offset 0. A known NAME of 100 makes
  // `NAME+2` 102, and the plain `12+3` gives 15.
  const std::size_t plus = word.find('+');
  const std::string name = word.substr(0, plus);
  int offset = 0;
  if (plus != std::string::npos) offset = std::atoi(word.c_str() + plus + 1);
  if (const auto found = names.find(name); found != names.end()) return found->second + offset;
  // all_of is true for an empty range, so the check for an empty name is what refuses a word like
  // `+3`.
  if (!name.empty() &&
      std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::atoi(name.c_str()) + offset;
  }
  return std::nullopt;
}

// Reads one table: rows indented under `case`, `in` blocks closed by `end`.
class TableReader {
 public:
  // Both are kept as references and must outlive the reader. The table's file name must be set
  // already, since the problems begin with it.
  TableReader(BehaviourTable& table, const std::map<std::string, int>& names)
      : m_table(table), m_names(names) {}

  // Takes the lines in file order, as a row belongs to the case and block opened before it. A
  // faulty line is reported and left out, and reading goes on, so one pass finds the faults of the
  // whole table.
  void Line(int number, std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Indentation has no meaning beyond being skipped, and only spaces count as such. A `#` starts
    // a comment only as the first character, so a text may contain one.
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '#') return;
    line = line.substr(first);
    // Only the first space separates verb and rest. Further spaces belong to the rest, because a
    // text may begin with them.
    const std::size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (verb == "case") {
      if (!m_blocks.empty()) Problem(number, "an `in` block of the case before is not ended");
      // The open blocks belong to the case before. Left in place, they would draw the rows of the
      // new case into the old one.
      m_blocks.clear();
      m_table.cases.push_back({rest, number, {}, {}});
      return;
    }
    if (m_table.cases.empty()) {
      Problem(number, "a row before the first case");
      return;
    }
    BehaviourCase& current = m_table.cases.back();
    if (verb == "not-on") {
      // Backends end at " --", and what follows is a remark for the reader of the table: `not-on a
      // b -- why` leaves the case out on a and b.
      std::istringstream words(rest.substr(0, rest.find(" --")));
      for (std::string backend; words >> backend;) current.notOn.push_back(backend);
      return;
    }
    // Rows go to the innermost open block, or to the case itself when none is open.
    std::vector<BehaviourRow>& rows = m_blocks.empty() ? current.rows : *m_blocks.back();
    if (verb == "in") {
      const std::optional<int> opens = Resolve(rest, m_names);
      // `in` belongs to the row just before it, so it cannot be the first in its list. A refused
      // `in` opens no block, and its `end` may then be reported as well.
      if (rows.empty() || !opens) {
        Problem(number, "`in` needs a template and an action before it");
        return;
      }
      rows.back().opens = opens;
      m_blocks.push_back(&rows.back().block);
      return;
    }
    if (verb == "end") {
      if (m_blocks.empty()) {
        Problem(number, "`end` without `in`");
      } else {
        m_blocks.pop_back();
      }
      return;
    }
    const auto known = Verbs().find(verb);
    if (known == Verbs().end()) {
      Problem(number, "unknown row `" + verb + "`");
      return;
    }
    BehaviourRow row{number, verb, {}, std::nullopt, {}};
    const VerbShape shape = known->second;
    if (!shape.text) {
      std::istringstream words(rest);
      for (std::string word; words >> word;) row.words.push_back(word);
      // Verbs without a text take an exact number of words, so a stray word at the end of a row is
      // a fault and is not dropped.
      if (static_cast<int>(row.words.size()) != shape.words) {
        Problem(number, "`" + verb + "` takes " + std::to_string(shape.words) + " words");
        return;
      }
    } else {
      // The words before the text, then the text: the rest of the line.
      std::string tail = rest;
      // `expect-text NAME` has nothing after the name and so expects an empty text. If the name is
      // missing too, an empty word is stored, which the check of names below refuses.
      for (int i = 0; i < shape.words; ++i) {
        const std::size_t end = tail.find(' ');
        row.words.push_back(tail.substr(0, end));
        tail = end == std::string::npos ? std::string() : tail.substr(end + 1);
      }
      // Added even when empty, so CaseRunner can read the text by its index without looking at the
      // size.
      row.words.push_back(Unescape(tail));
    }
    for (const std::size_t at : NamedWords(verb)) {
      // `none` means that no control has the focus. It is not a name and has no number.
      if (verb == "expect-focus" && row.words[at] == "none") continue;
      if (!Resolve(row.words[at], m_names)) {
        Problem(number, "no number for `" + row.words[at] + "`");
        return;
      }
    }
    if (verb == "press" && Keys().count(row.words[0]) == 0) {
      Problem(number, "no key `" + row.words[0] + "`");
      return;
    }
    // Reached only by a row that passed the checks above, on which the lookups of CaseRunner rely.
    rows.push_back(std::move(row));
  }

  // To be called once after the last line: the next `case` reports a block left open before it,
  // but the last case has none after it.
  void Finish(int number) {
    if (!m_blocks.empty()) Problem(number, "an `in` block is not ended");
  }

 private:
  void Problem(int number, const std::string& what) {
    m_table.problems.push_back(m_table.file + ":" + std::to_string(number) + ": " + what);
  }

  BehaviourTable& m_table;
  const std::map<std::string, int>& m_names;
  // The open blocks, innermost last, as pointers into the rows of the current case. They stay
  // valid because new rows go only into the innermost list, so no list holding an open block
  // grows.
  std::vector<std::vector<BehaviourRow>*> m_blocks;
};

// Runs rows on a driver; the names resolve again as the reader resolved them.
class CaseRunner {
 public:
  // All three are kept as references. `names` must be the map the table was read with, or words
  // accepted there could lack a number here.
  CaseRunner(BehaviourDriver& driver, const std::map<std::string, int>& names,
             const std::string& file)
      : m_driver(driver), m_names(names), m_file(file) {}

  // Also called for the block of a row, so the traces nest and a failure shows the line of each
  // row around it. A row that returns false ends this list only: after a nested block has stopped,
  // the outer rows go on.
  void Run(const std::vector<BehaviourRow>& rows) {
    for (const BehaviourRow& row : rows) {
      SCOPED_TRACE(m_file + ":" + std::to_string(row.line) + ": " + row.verb);
      if (!Row(row)) return;
    }
  }

 private:
  // The 0 is not reached for the names of a table that was read with the same map, as the reader
  // left out rows whose names have no number.
  int Number(const std::string& word) { return Resolve(word, m_names).value_or(0); }

  // Performs `row`; false when the rest of its block cannot run.
  bool Row(const BehaviourRow& row) {
    const std::string& verb = row.verb;
    if (verb.rfind("expect-", 0) == 0) return Check(row);
    if (verb == "choose") {
      m_driver.Choose(Number(row.words[0]));
      return true;
    }
    bool opened = false;
    if (row.opens) {
      // Set before the action, because the dialog may open and run inside the action's own call.
      // The rows of the block run in this callback, so they are done before the rows that follow.
      // It refers to locals of this call, so it must not be called after Row has returned.
      m_driver.WhenNextDialogOpens([this, &row, &opened] {
        opened = true;
        // Does not stop the block: its rows still run, and their failures show what the other
        // dialog looks like.
        EXPECT_EQ(m_driver.TemplateId(), *row.opens) << "another dialog opened";
        Run(row.block);
      });
    }
    if (verb == "type") {
      m_driver.Type(Number(row.words[0]), row.words[1]);
    } else if (verb == "press") {
      m_driver.Press(Keys().at(row.words[0]));
    } else if (verb == "click") {
      m_driver.Click(Number(row.words[0]));
    } else if (verb == "right-click-background") {
      m_driver.RightClickBackground();
    } else if (verb == "close") {
      m_driver.Close();
    } else if (verb == "undo") {
      m_driver.Undo();
    }
    // Comes before `opened` is looked at, so a dialog that opens only now counts too.
    m_driver.Settle();
    if (row.opens && !opened) {
      ADD_FAILURE() << "no dialog opened";
      // The rows that follow were written for the state after that dialog, so they are not tried.
      return false;
    }
    return true;
  }

  // A failed expectation lets the next rows run, so one run shows them all. The exception is
  // `expect-ended` on a dialog that still runs.
  bool Check(const BehaviourRow& row) {
    const std::string& verb = row.verb;
    if (verb == "expect-caption") {
      EXPECT_EQ(m_driver.Caption(), row.words[0]);
    } else if (verb == "expect-focus") {
      const std::optional<int> expected =
          row.words[0] == "none" ? std::nullopt : std::optional(Number(row.words[0]));
      EXPECT_EQ(m_driver.FocusId(), expected);
    } else if (verb == "expect-text") {
      EXPECT_EQ(m_driver.Text(Number(row.words[0])), row.words[1]) << row.words[0];
    } else if (verb == "expect-checked") {
      EXPECT_TRUE(m_driver.Checked(Number(row.words[0]))) << row.words[0];
    } else if (verb == "expect-unchecked") {
      EXPECT_FALSE(m_driver.Checked(Number(row.words[0]))) << row.words[0];
    } else if (verb == "expect-menu") {
      const auto entry = m_driver.MenuEntry(Number(row.words[0]));
      if (entry) {
        // A row without a text checks only that the entry is there and enabled.
        if (!row.words[1].empty()) {
          EXPECT_EQ(entry->first, row.words[1]) << row.words[0];
        }
        EXPECT_TRUE(entry->second) << row.words[0] << " is disabled";
      } else {
        ADD_FAILURE() << "no entry " << row.words[0];
      }
    } else if (verb == "expect-system-menu") {
      EXPECT_TRUE(m_driver.SystemMenuOpened()) << "no system menu opened";
    } else if (verb == "expect-no-system-menu") {
      EXPECT_FALSE(m_driver.SystemMenuOpened()) << "the system menu opened";
    } else if (verb == "expect-running") {
      EXPECT_FALSE(m_driver.Ended()) << "the dialog has ended";
    } else if (verb == "expect-ended") {
      // The result is asked for only once the dialog has ended.
      if (!m_driver.Ended()) {
        ADD_FAILURE() << "the dialog still runs";
        return false;
      }
      EXPECT_EQ(m_driver.Result(), Number(row.words[0]));
    }
    return true;
  }

  BehaviourDriver& m_driver;
  const std::map<std::string, int>& m_names;
  const std::string& m_file;
};

// Runs one case on `driver`, on the calculator that opens for it.
void RunBehaviourCase(const BehaviourCase& c, const std::string& file,
                      const std::map<std::string, int>& names, BehaviourDriver& driver) {
  CaseRunner runner(driver, names, file);
  // The rows run inside this call, so the references to the runner and the case hold for as long
  // as they are used.
  driver.RunCalculator([&] { runner.Run(c.rows); });
}

// A fault of a table's file, as a failing test.
class TableProblemTest : public testing::Test {
 public:
  explicit TableProblemTest(std::string what) : m_what(std::move(what)) {}
  void TestBody() override { ADD_FAILURE() << m_what; }

 private:
  std::string m_what;
};

// One case of a table, on a driver of its own.
class BehaviourCaseTest : public testing::Test {
 public:
  // Case, file and names are kept as references, and the test may run long after registration, so
  // they must live until the end of the program. `make` is held by value.
  BehaviourCaseTest(const BehaviourCase& c, const std::string& file,
                    const std::map<std::string, int>& names,
                    std::function<std::unique_ptr<BehaviourDriver>()> make)
      : m_case(c), m_file(file), m_names(names), m_make(std::move(make)) {}

  void TestBody() override {
    // Made when the test runs, not when it is registered, so cases share no state through a
    // driver, not even when they are repeated.
    const std::unique_ptr<BehaviourDriver> driver = m_make();
    RunBehaviourCase(m_case, m_file, m_names, *driver);
  }

 private:
  const BehaviourCase& m_case;
  const std::string& m_file;
  const std::map<std::string, int>& m_names;
  std::function<std::unique_ptr<BehaviourDriver>()> m_make;
};

}  // namespace

// Starts from a few fixed names and adds the numbers defined in the header, where a later
// definition of a name replaces an earlier one. If the header cannot be read, only the fixed names
// are left, and rows with other names become problems.
std::map<std::string, int> BehaviourNames(const std::string& resourceHeader) {
  std::map<std::string, int> names = {
      {"IDOK", IDOK},
      {"IDCANCEL", IDCANCEL},
      {"IDC_STATIC", IDC_STATIC},
      {"SC_CLOSE", static_cast<int>(SC_CLOSE)},
  };
  std::ifstream header(resourceHeader);
  for (std::string line; std::getline(header, line);) {
    std::istringstream words(line);
    std::string define;
    std::string name;
    std::string value;
    // A define without a value, such as an include guard, has only two words and is passed over.
    if (!(words >> define >> name >> value) || define != "#define") continue;
    char* end = nullptr;
    // Base 0 reads 0x10 as 16 and a leading 0 as octal. The value counts only if strtol used it
    // up, so one like `(100+1)` is left out.
    const long number = std::strtol(value.c_str(), &end, 0);
    if (end != nullptr && *end == '\0') names[name] = static_cast<int>(number);
  }
  return names;
}

BehaviourTable ReadBehaviourTable(const std::string& path,
                                  const std::map<std::string, int>& names) {
  BehaviourTable table;
  // Keeps what follows the last slash or backslash. Without either, npos + 1 is 0 and the whole
  // path stays.
  table.file = path.substr(path.find_last_of("/\\") + 1);
  std::ifstream in(path);
  if (!in) {
    table.problems.push_back(path + ": cannot be read");
    return table;
  }
  TableReader reader(table, names);
  int number = 0;
  // Lines count from 1, as editors show them, and comments and empty lines count too.
  for (std::string line; std::getline(in, line);) reader.Line(++number, line);
  reader.Finish(number);
  return table;
}

void RegisterBehaviourTable(const std::string& folder, const std::string& file,
                            const std::string& resourceHeader, const std::string& backend,
                            std::function<std::unique_ptr<BehaviourDriver>()> make) {
  // Read on the first call only, so the header given to later calls is not opened. Being static,
  // it needs no capture in the factories below and is still there when the tests run.
  static const std::map<std::string, int> names = BehaviourNames(resourceHeader);
  // The tests hold the table for as long as the program runs.
  static std::vector<std::unique_ptr<BehaviourTable>> tables;
  // Each table has its own allocation, so growing the vector moves only the pointers. The
  // addresses handed to the tests below stay valid.
  tables.push_back(
      std::make_unique<BehaviourTable>(ReadBehaviourTable(folder + "/" + file, names)));
  const BehaviourTable& table = *tables.back();
  // The suite is named after the file up to its first dot: `focus.txt` gives `Behaviour_focus`.
  std::string suite = "Behaviour_" + file.substr(0, file.find('.'));
  for (std::size_t i = 0; i < table.problems.size(); ++i) {
    const std::string problem = table.problems[i];
    // The factory holds a copy of the text and returns a new object each time, which GoogleTest
    // deletes.
    testing::RegisterTest(suite.c_str(), ("table_problem_" + std::to_string(i)).c_str(), nullptr,
                          nullptr, __FILE__, __LINE__,
                          [problem]() -> testing::Test* { return new TableProblemTest(problem); });
  }
  for (const BehaviourCase& c : table.cases) {
    // A case left out is not registered at all, so it does not appear as skipped.
    if (std::find(c.notOn.begin(), c.notOn.end(), backend) != c.notOn.end()) continue;
    // Pointers are captured by value, as the loop's reference is gone when the factory is called.
    // The case and the file name they lead to stay in the table.
    const BehaviourCase* one = &c;
    const std::string* name = &table.file;
    testing::RegisterTest(suite.c_str(), c.name.c_str(), nullptr, nullptr, __FILE__, c.line,
                          [one, name, make]() -> testing::Test* {
                            return new BehaviourCaseTest(*one, *name, names, make);
                          });
  }
}

void RegisterBehaviourTables(const std::string& folder, const std::string& resourceHeader,
                             const std::string& backend,
                             std::function<std::unique_ptr<BehaviourDriver>()> make) {
  std::vector<std::string> files;
  std::error_code error;
  // With an error_code a folder that cannot be opened gives an empty loop and a reason in `error`,
  // where the other form would throw.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path().filename().string());
  }
  // The order of a directory listing is unspecified, so sorting gives the same order of tests on
  // each machine.
  std::sort(files.begin(), files.end());
  // Without this a wrong folder would register no tests, and the run would pass without having
  // checked anything.
  if (files.empty()) {
    const std::string problem = "no behaviour table (*.txt) in " + folder +
                                (error ? ": " + error.message() : "");
    testing::RegisterTest("Behaviour", "tables", nullptr, nullptr, __FILE__, __LINE__,
                          [problem]() -> testing::Test* { return new TableProblemTest(problem); });
    return;
  }
  for (const std::string& file : files) {
    RegisterBehaviourTable(folder, file, resourceHeader, backend, make);
  }
}
