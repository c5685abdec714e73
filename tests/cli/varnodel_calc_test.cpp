// Runs the built varnodel-calc as a separate process and checks what reaches the streams.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/resolve.h"
#include "cli/calc_command.h"
#include "cli/field_text.h"
#include "cli/messages.h"
#include "cli/string_console.h"

// POSIX leaves this declaration to the program that uses it. It is what a child gets as its
// environment when a test gives none of its own.
extern char** environ;

namespace {

// RunProgram fills this only after the process has ended. A process ended by a signal, or one that
// could not be started, leaves exitStatus at -1, which no expected status equals.
struct ProcessResult {
  int exitStatus = -1;  // -1 when the process did not exit normally
  // Stays empty when the caller chose the output path or closed the stream, since only the test's
  // own file is read back.
  std::string out;
  std::string err;
};

// How the program is started: its standard input, its environment (the test's own when not
// given) and where its standard output goes (a file of the test's when not given).
struct ProgramSetup {
  // Reaches the program through a file, so the program meets end of file right after the last
  // byte. Left empty, it is an empty standard input and not the test's own.
  std::string input;
  // No value and an empty list differ: without a value the child inherits the test's environment,
  // while an empty list starts it with no variables at all, as the "NoLocale" rows do.
  std::optional<std::vector<std::string>> env;
  // Must stay valid until RunProgram returns. The file it names is neither read back nor removed,
  // so a device such as /dev/full can stand here.
  const char* outPath = nullptr;
  // Takes precedence over outPath: the program then starts without descriptor 1.
  bool closeOut = false;
};

ProgramSetup WithInput(std::string input) {
  ProgramSetup setup;
  setup.input = std::move(input);
  return setup;
}

ProgramSetup WithEnv(std::vector<std::string> env) {
  ProgramSetup setup;
  setup.env = std::move(env);
  return setup;
}

// Binary mode keeps CR and LF as they were written. A file that cannot be opened gives an empty
// string, because the stream iterators then compare equal at once.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Builds the null-terminated array that posix_spawn takes for arguments and environment. The
// pointers lead into `texts`, which must therefore outlive the result and stay unchanged. An empty
// list gives just the null, a valid empty environment.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Puts the program's path first. Callers pass argv[0] to posix_spawn as the file to run as well,
// and that call does not search PATH, so the path must lead to the program by itself.
std::vector<std::string> ArgvOf(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {VARNODEL_CALC_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// Runs the program with `args`, its streams in files of the test's temp folder.
ProcessResult RunProgram(const std::vector<std::string>& args, const ProgramSetup& setup = {}) {
  // CTest may run several of these tests at once, each in a process of its own.
  const std::string stem = ::testing::TempDir() + "varnodel_calc_" + std::to_string(getpid());
  // Names depend on the process only, so runs within one test process reuse them. That works
  // because RunProgram waits for each child before it returns.
  const std::string inPath = stem + ".in";
  const std::string outPath = setup.outPath != nullptr ? setup.outPath : stem + ".out";
  const std::string errPath = stem + ".err";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the child opens it. A named stream could leave the input in its buffer.
  std::ofstream(inPath, std::ios::binary) << setup.input;
  std::vector<std::string> argvTexts = ArgvOf(args);
  std::vector<char*> argv = PointersTo(argvTexts);
  // Without an environment this copy is empty and unused, as posix_spawn is then given `environ`.
  std::vector<std::string> envTexts = setup.env.value_or(std::vector<std::string>());
  std::vector<char*> env = PointersTo(envTexts);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions are carried out in the child, in the order they are added, so the test's own
  // streams stay as they are.
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  if (setup.closeOut) {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else {
    // O_TRUNC matters because the names are reused: output left by an earlier run must not be read
    // as this one's.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so the result is compared with 0 and errno is not
  // looked at.
  const int spawnError =
      posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), setup.env ? env.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  ProcessResult result;
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
  // the caller gets exitStatus -1 and empty texts.
  if (spawnError != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return result;
  }
  int status = 0;
  // The wait has to come before the files are read, since only an ended process has written all it
  // will write.
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (setup.outPath == nullptr && !setup.closeOut) {
    result.out = ReadFile(outPath);
    std::remove(outPath.c_str());
  }
  result.err = ReadFile(errPath);
  std::remove(inPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

// A separator ends a part, so no empty part follows the last one: "a\nb\n" gives 2 parts, "\n\n"
// gives 2 empty ones, and an empty text gives none. Counting output lines in the tests below
// relies on this.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

// One run and what it must give. The wording on standard error is not compared here, only whether
// there is any.
struct RunCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<std::string> args;
  int exitStatus;
  std::string out;  // stdout, exactly
  bool errEmpty;
};

// GoogleTest finds this by its name and uses it to print the parameter. Without it a failure would
// show the bytes of the struct.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class VarnodelCalcTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(VarnodelCalcTest, ExitsAndWrites) {
  const RunCase& c = GetParam();
  const ProcessResult result = RunProgram(c.args);
  EXPECT_EQ(result.exitStatus, c.exitStatus);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err.empty(), c.errEmpty) << result.err;
}

// With a chance of 1/319, 319 draws give 1 - (318/319)^319 = 0.6327, hence 63.27, and 50 percent
// takes ln 0.5 / ln(318/319) = 220.77 draws. The UTF-8 literal is split before "99%" because a \x
// escape would take the digits after it as its own. The 131071 characters of the longest argument
// and their closing zero make 131072 bytes, the limit Linux sets for one argument.
INSTANTIATE_TEST_SUITE_P(
    Program, VarnodelCalcTest,
    ::testing::Values(RunCase{"Percentage", {"1", "319", "--draws", "319"}, 0, "63.27\n", true},
                      RunCase{"Draws", {"1", "319", "--percent=50"}, 0, "220.77\n", true},
                      // 確率99%まで in UTF-8.
                      RunCase{"UnreachableInUtf8",
                              {"1", "319", "--percent", "100"},
                              0,
                              "\xE7\xA2\xBA\xE7\x8E\x87"
                              "99%\xE3\x81\xBE\xE3\x81\xA7\n",
                              true},
                      RunCase{"EmptyNumerator", {"", "319", "--draws", "319"}, 1, "", false},
                      RunCase{"NeitherOption", {"1", "319"}, 2, "", false},
                      RunCase{"NotUtf8", {"1", "\x93\xfa", "--draws", "1"}, 2, "", false},
                      RunCase{"Version", {"--version"}, 0, "varnodel-calc 1.0.0.1\n", true},
                      // The longest argument the kernel passes is cut like any other.
                      RunCase{"LongestArgument",
                              {"1", "319", "--draws", std::string(131071, '3')},
                              0,
                              "100.00\n",
                              true}),
    [](const ::testing::TestParamInfo<RunCase>& row) { return std::string(row.param.name); });

// The four field texts of one request, in UTF-8.
struct Request {
  // The order of the members is that of the tab-separated fields in a --batch line. An empty text
  // stands for an empty field.
  std::string numerator;
  std::string denominator;
  std::string draws;
  std::string percent;
};

// What the one-request form prints for `r`, as the line --batch gives: the target and the text,
// or an empty line where nothing is computed or the request cannot be read.
std::string SingleRunAnswer(const Request& r) {
  // Joining the value with `=` keeps an empty text as part of its option, and `--` keeps a
  // numerator such as "-1" from being read as an option.
  const ProcessResult result = RunProgram(
      {"--draws=" + r.draws, "--percent=" + r.percent, "--", r.numerator, r.denominator});
  // Statuses 1 and 2 are the two that correspond to an empty batch line. Another one fails the
  // test but still gives an empty answer, so that the comparison goes on.
  if (result.exitStatus != 0) {
    EXPECT_TRUE(result.exitStatus == 1 || result.exitStatus == 2) << result.err;
    return "";
  }
  // The line feed checked here is the character cut off by the substr at the end.
  EXPECT_TRUE(result.out.ends_with("\n"));
  // The one-request form prints no target; the core names the field it writes.
  const std::string texts[] = {FieldTextFromUtf8(r.numerator), FieldTextFromUtf8(r.denominator),
                               FieldTextFromUtf8(r.draws), FieldTextFromUtf8(r.percent)};
  // The same request goes to the core inside the test process, only to learn which field it
  // writes. The number or text compared still comes from the program's output.
  const std::optional<FieldUpdate> update = ResolveEnter({texts[0], texts[1], texts[2], texts[3]});
  if (!update) {
    ADD_FAILURE() << "the core gives no update where the program printed " << result.out;
    return "";
  }
  // The target is the field that was computed, not the one given: a request with draws "319" and
  // no percentage gives "percent\t63.27".
  return (update->field == CalcField::kWinPercent ? "percent\t" : "draws\t") +
         result.out.substr(0, result.out.size() - 1);
}

TEST(VarnodelCalcBatchTest, AnswersEqualOneRequestRuns) {
  // 確率99%まで
  const std::string unreachable = "確率99%まで";
  // The request that is not UTF-8 must stay last and be the only one of its kind, because the
  // expected message names line requests.size(). Add new requests above it.
  const std::vector<Request> requests = {
      {"1", "319", "319", ""},
      {"1", "319", "", "50"},
      {"1", "319", "", "99.99"},
      {"1", "319", "", "100"},
      {"1", "319", "", "120"},
      {"1", "2", "2", ""},
      {"3", "10", "2.5", ""},
      {"1", "319", "0", ""},
      {"1", "319", "", "0"},
      {"1", "319", "319", "50"},
      {"", "319", "319", ""},
      {"1", "", "", "50"},
      {"1", "319", "", ""},
      {"", "", "", ""},
      {"1", "319", "abc", ""},
      {"1", "319", " ", "50"},
      {"1d2", "1/319", "3", ""},
      {"1", "319", unreachable, ""},
      {"1", "319", "", unreachable},
      {"1", "319", unreachable, "50"},  // a second press after an unreachable target
      {"inf", "319", "319", ""},
      {"nan", "nan", "", "50"},
      {"1", "0", "", "50"},
      {"-1", "1", "309", ""},
      {"１", "319", "319", ""},
      {"1", "319", "\U0001F600", "50"},
      {"1", "319", std::string(200, '9'), ""},
      {"1", "319", std::string(96, ' ') + "319", ""},
      {"1", "319", std::string(97, '9') + "確", ""},
      {"1", "1\xFF", "3", ""},  // not UTF-8
  };
  std::string input;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Request& r = requests[i];
    // "1", "319", "319" and an empty percentage become "1\t319\t319", while the request with four
    // empty fields becomes an empty line, which must still get its line of output.
    std::string line = r.numerator + '\t' + r.denominator + '\t' + r.draws + '\t' + r.percent;
    // Empty fields at the end may be left out.
    while (line.ends_with('\t')) line.pop_back();
    input += line + (i % 3 == 1 ? "\r\n" : "\n");
  }
  const ProcessResult batch = RunProgram({"--batch"}, WithInput(input));
  // One unreadable line sets the status to 3, yet the lines around it are answered, as the
  // comparison below shows.
  EXPECT_EQ(batch.exitStatus, 3);
  EXPECT_EQ(batch.err,
            "varnodel-calc: line " + std::to_string(requests.size()) + ": not valid UTF-8\n");
  const std::vector<std::string> lines = Split(batch.out, '\n');
  // Has to be an ASSERT, as the loop indexes `lines` by request. Requests without an answer count
  // too, since Split keeps empty lines.
  ASSERT_EQ(lines.size(), requests.size()) << batch.out;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << requests[i].numerator << " / "
                                    << requests[i].denominator << " / " << requests[i].draws
                                    << " / " << requests[i].percent);
    EXPECT_EQ(lines[i], SingleRunAnswer(requests[i]));
  }
}

// Every cell of the table is what one request gives for the row's given text.
TEST(VarnodelCalcTableTest, CellsEqualOneRequestRuns) {
  for (const auto& [numerator, denominator] :
       std::vector<std::pair<std::string, std::string>>{{"1", "319"},
                                                        {"1", "2"},
                                                        {"3", "10"},
                                                        {"-1", "1"},
                                                        {"1", "0"},
                                                        {"0", "319"},
                                                        {"2", "1"},
                                                        {"1", "1e300"},
                                                        {"1", "-5e2"},
                                                        {"1", "0.3"},
                                                        {"1", "1d2"}}) {
    SCOPED_TRACE(numerator + "/" + denominator);
    // A value is given for both directions at once, and `--` again guards the negative numerator.
    // Chances such as 1/0 must still give a table and status 0.
    const ProcessResult table = RunProgram({"--table", "--format=tsv", "--draws", "77", "--percent",
                                            "12.5", "--", numerator, denominator});
    ASSERT_EQ(table.exitStatus, 0) << table.err;
    std::vector<std::string> rows = Split(table.out, '\n');
    // One heading, ten rows whose draws are computed and then six whose percentage is computed.
    ASSERT_EQ(rows.size(), 1u + 10u + 6u) << table.out;
    EXPECT_EQ(rows[0], "draws\tpercent\tcomputed");
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const std::vector<std::string> cells = Split(rows[i], '\t');
      // Split keeps an empty cell in the middle of a row, so a row where nothing could be computed
      // still has three cells.
      ASSERT_EQ(cells.size(), 3u) << rows[i];
      // The last cell names the computed column, so the other column holds the text to ask with.
      // The first ten data rows must be of the "draws" kind.
      const bool drawsComputed = cells[2] == "draws";
      EXPECT_EQ(drawsComputed, i <= 10) << rows[i];
      // Runs the row backwards into a request: a "draws" row asks with --percent and its second
      // cell, any other row asks with --draws and its first cell.
      const ProcessResult single =
          RunProgram({drawsComputed ? "--percent=" + cells[1] : "--draws=" + cells[0], "--",
                      numerator, denominator});
      EXPECT_EQ(single.exitStatus, 0) << rows[i];
      // The single answer must equal the computed cell character for character, so rounding and
      // texts in place of numbers have to match as well.
      EXPECT_EQ(single.out, (drawsComputed ? cells[0] : cells[1]) + "\n") << rows[i];
    }
  }
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. The German row checks two things: a
// language without Japanese headings gets the English ones, and the decimal sign stays a point
// where that locale writes a comma.
TEST(VarnodelCalcTableTest, HeadingsFollowTheLocaleAndNumbersDoNot) {
  struct Case {
    const char* name;
    // The whole environment of the child, with nothing inherited, so the locale of the machine
    // running the tests cannot change a row.
    std::vector<std::string> env;
    const char* firstLine;
  };
  for (const Case& c : {
           Case{"NoLocale", {}, "Chance per draw: 1/319"},
           Case{"Lang", {"LANG=ja_JP.UTF-8"}, "1回の確率: 1/319"},
           Case{"Messages", {"LC_MESSAGES=ja_JP.UTF-8", "LANG=C.UTF-8"}, "1回の確率: 1/319"},
           Case{"AllWins", {"LC_ALL=C.UTF-8", "LANG=ja_JP.UTF-8"}, "Chance per draw: 1/319"},
           Case{"CommaLocale", {"LC_ALL=de_DE.UTF-8"}, "Chance per draw: 1/319"},
       }) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = RunProgram({"1", "319", "--table"}, WithEnv(c.env));
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.out.starts_with(std::string(c.firstLine) + "\n")) << result.out;
    // The spaces before the number and the line feed after it tie the match to a whole last cell,
    // not to a part of a longer number.
    EXPECT_NE(result.out.find("  220.77\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  63.27\n"), std::string::npos) << result.out;
  }
}

// The help and the messages follow the locale as gettext reads it, from the installed
// catalogue, and say exactly what the catalogue inside the program (the Windows build's) says.
TEST(VarnodelCalcMessagesTest, FollowTheLocale) {
  // The translator is state of the whole test process and must be set before the texts are made.
  // Setting it to null afterwards is needed for the English help below and keeps Japanese out of
  // later tests in this process.
  SetMessageTranslator(BuiltInJapanese);
  const std::string japaneseHelp = RunCalcCommand(std::vector<std::string>{"--help"}).out;
  const std::string japaneseUsage = RunCalcCommand(std::vector<std::string>{"1"}).err;
  SetMessageTranslator(nullptr);
  const std::string englishHelp = RunCalcCommand(std::vector<std::string>{"--help"}).out;
  // If both texts were the same, the comparisons below could not tell the languages apart.
  ASSERT_NE(japaneseHelp, englishHelp);

  struct Case {
    const char* name;
    std::vector<std::string> env;
    bool japanese;
  };
  // LANGUAGE goes before LANG, but gettext ignores it when the locale for messages is C. That is
  // why the "Language" row names a German locale beside it and the last row expects English.
  for (const Case& c : {
           Case{"NoLocale", {}, false},
           Case{"Lang", {"LANG=ja_JP.UTF-8"}, true},
           Case{"Messages", {"LC_MESSAGES=ja_JP.UTF-8", "LANG=C.UTF-8"}, true},
           Case{"AllWins", {"LC_ALL=C.UTF-8", "LANG=ja_JP.UTF-8"}, false},
           Case{"AllJapanese", {"LC_ALL=ja_JP.UTF-8", "LANG=C"}, true},
           Case{"Language", {"LANGUAGE=ja", "LANG=de_DE.UTF-8"}, true},
           Case{"LanguageIgnoredInC", {"LANGUAGE=ja", "LC_ALL=C"}, false},
       }) {
    SCOPED_TRACE(c.name);
    const ProcessResult help = RunProgram({"--help"}, WithEnv(c.env));
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.out, c.japanese ? japaneseHelp : englishHelp);
    const ProcessResult usage = RunProgram({"1"}, WithEnv(c.env));
    EXPECT_EQ(usage.exitStatus, 2);
    // Only the Japanese message starts with the name of the missing argument, so its start is
    // enough to tell the two languages apart.
    EXPECT_EQ(usage.err.starts_with("varnodel-calc: DENOMINATOR"), c.japanese) << usage.err;
    if (c.japanese) {
      EXPECT_EQ(usage.err, japaneseUsage);
    }
    // Answers never change with the language.
    const ProcessResult answer = RunProgram({"1", "319", "--draws", "319"}, WithEnv(c.env));
    EXPECT_EQ(answer.out, "63.27\n");
  }
}

// A write that fails is an error, whatever was to be written.
TEST(VarnodelCalcWriteTest, FailedWriteGivesItsOwnStatus) {
  // Covers a single answer, a table, the help and a batch, each once with a full device and once
  // with a closed stream.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"1", "319", "--draws", "319"},
        std::vector<std::string>{"1", "319", "--table"}, std::vector<std::string>{"--help"},
        std::vector<std::string>{"--batch"}}) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(testing::Message() << args[0] << (closed ? " closed" : " full"));
      // Gives --batch a line to answer, so that it has something to write.
      ProgramSetup setup = WithInput("1\t319\t319\n");
      // Fixes the language, as the start of the message is compared in English.
      setup.env = std::vector<std::string>{"LC_ALL=C"};
      // Each write to /dev/full fails with ENOSPC. The path counts only while `closed` is false,
      // since closeOut goes before outPath in RunProgram.
      setup.outPath = "/dev/full";
      setup.closeOut = closed;
      const ProcessResult result = RunProgram(args, setup);
      // Status 4 is kept for failed writes, apart from the 1, 2 and 3 that the tests above expect
      // for requests.
      EXPECT_EQ(result.exitStatus, 4);
      EXPECT_TRUE(result.err.starts_with("varnodel-calc: cannot write the output: ")) << result.err;
    }
  }
}

// The system's reason in a message is in the language of the message.
TEST(VarnodelCalcWriteTest, ReasonIsInTheLanguageOfTheMessage) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    // Null where standard output is an ordinary file and the write that fails is the one to the
    // plot's own file.
    const char* outPath;
    const char* locale;
    std::string err;
  };
  // The folder must not exist, so that creating the file fails with ENOENT.
  const std::vector<std::string> plot = {"1", "319", "--plot", "/nonexistent/folder/curve.svg"};
  // Messages are compared whole, with the system's reason after the last colon, so a system that
  // words ENOSPC or ENOENT differently fails these rows.
  for (const Case& c : {
           Case{"FullEnglish", {"1", "319", "--draws", "1"}, "/dev/full", "LC_ALL=C",
                "varnodel-calc: cannot write the output: No space left on device\n"},
           Case{"FullJapanese", {"1", "319", "--draws", "1"}, "/dev/full", "LC_ALL=ja_JP.UTF-8",
                "varnodel-calc: 出力を書けません: デバイスに空き領域がありません\n"},
           Case{"NoFolderEnglish", plot, nullptr, "LC_ALL=C",
                "varnodel-calc: cannot write /nonexistent/folder/curve.svg: No such file or "
                "directory\n"},
           Case{"NoFolderJapanese", plot, nullptr, "LC_ALL=ja_JP.UTF-8",
                "varnodel-calc: /nonexistent/folder/curve.svg に書けません: そのようなファイルや"
                "ディレクトリはありません\n"},
       }) {
    SCOPED_TRACE(c.name);
    ProgramSetup setup = WithEnv({c.locale});
    setup.outPath = c.outPath;
    const ProcessResult result = RunProgram(c.args, setup);
    EXPECT_EQ(result.exitStatus, 4);
    EXPECT_EQ(result.err, c.err);
  }
}

// A pipe whose reader has gone before the program writes ends it by SIGPIPE, as it ends any
// filter: the default action of the signal, which the program leaves alone, and nothing on
// standard error.
TEST(VarnodelCalcWriteTest, ReaderGoneEndsItBySigpipe) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"1", "319", "--table"}, std::vector<std::string>{"--help"},
        std::vector<std::string>{"1", "319", "--draws", "319"}}) {
    SCOPED_TRACE(args.back());
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The reading end is closed before the child starts, so the child inherits no copy of it. A
    // reader left open anywhere would let the write succeed.
    close(pipeFds[0]);
    // RunProgram cannot hand over a pipe or set signal actions, so this test starts the program
    // itself and keeps an error file under another name.
    const std::string errPath = ::testing::TempDir() + "varnodel_calc_sigpipe_" +
                                std::to_string(getpid()) + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The child starts with SIGPIPE at its default action, whatever the test runner set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    // The set has an effect only together with the POSIX_SPAWN_SETSIGDEF flag below. An ignored
    // signal stays ignored in a started program, and the write would then fail with EPIPE instead
    // of ending the process.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> argvTexts = ArgvOf(args);
    std::vector<char*> argv = PointersTo(argvTexts);
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // Done before the ASSERT, so the descriptor is released even when the start has failed.
    close(pipeFds[1]);
    ASSERT_EQ(spawnError, 0) << "cannot start " << argv[0];
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A normal exit fails the test whatever its status. The text shows that status, or -1 when
    // another signal ended the process.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE)
        << "status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(ReadFile(errPath), "");
    std::remove(errPath.c_str());
  }
}

// Reads from `fd` up to and including the next line feed; empty when nothing comes for 30 s.
std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  while (line.empty() || line.back() != '\n') {
    // The 30 seconds count anew for each byte. When the writer has gone, poll returns at once and
    // the read gives no byte, so an ended child is noticed without the wait.
    pollfd entry{fd, POLLIN, 0};
    // Reading one byte at a time takes nothing beyond the line feed, so the next call starts at
    // the next line. A line broken off halfway is given up and comes back empty.
    if (poll(&entry, 1, 30000) != 1 || read(fd, &c, 1) != 1) return {};
    line.push_back(c);
  }
  return line;
}

// A co-process: the answer to each line comes before the next line is written, when asked
// for with --line-buffered or when standard output is a terminal.
TEST(VarnodelCalcBatchTest, AnswersEachLineAtOnce) {
  struct Case {
    const char* name;
    // Chooses a pseudo-terminal for standard output, and also leaves out --line-buffered, so that
    // the terminal alone must bring about the immediate answers.
    bool terminal;
  };
  for (const Case& c : {Case{"LineBufferedPipe", false}, Case{"Terminal", true}}) {
    SCOPED_TRACE(c.name);
    int toChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    int reader = -1;
    std::string outPath;
    int fromChild[2] = {-1, -1};
    if (c.terminal) {
      // O_NOCTTY keeps the new terminal from becoming the controlling one of the test. The grant
      // and the unlock below must come before the child opens the other side.
      reader = posix_openpt(O_RDWR | O_NOCTTY);
      ASSERT_GE(reader, 0);
      ASSERT_EQ(grantpt(reader), 0);
      ASSERT_EQ(unlockpt(reader), 0);
      // ptsname returns a pointer to storage it may reuse, hence the copy into a string.
      outPath = ptsname(reader);
    } else {
      ASSERT_EQ(pipe(fromChild), 0);
      reader = fromChild[0];
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    if (c.terminal) {
      posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_NOCTTY, 0);
    } else {
      posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    }
    // If the child kept a writing end of its own input, it would never see end of file there, and
    // the waitpid below would not return.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, reader);
    std::vector<std::string> argvTexts =
        ArgvOf(c.terminal ? std::vector<std::string>{"--batch"}
                          : std::vector<std::string>{"--batch", "--line-buffered"});
    std::vector<char*> argv = PointersTo(argvTexts);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The test gives up the child's ends. With fromChild[1] closed here, ReadLine gets end of file
    // should the program end early.
    close(toChild[0]);
    if (!c.terminal) close(fromChild[1]);

    // A terminal shows a line feed as CR LF.
    const std::string end = c.terminal ? "\r\n" : "\n";
    // The line has 10 bytes: "1", "319" and "319", two tabs and the line feed. The next one also
    // has 10, with three tabs and "50", because its draws field is empty.
    ASSERT_EQ(write(toChild[1], "1\t319\t319\n", 10), 10);
    // The answer is read before the second line is written. A program that held its output back
    // until the input ended would run into the time limit of ReadLine.
    EXPECT_EQ(ReadLine(reader), "percent\t63.27" + end);
    ASSERT_EQ(write(toChild[1], "1\t319\t\t50\n", 10), 10);
    EXPECT_EQ(ReadLine(reader), "draws\t220.77" + end);
    // End of file is what ends the batch, so this close must come before the wait.
    close(toChild[1]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(reader);
  }
}

}  // namespace
