// Runs the built varnodel-calc as a separate process and checks what reaches the streams.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProcessResult {
  int exitStatus = -1;  // -1 when the process did not exit normally
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the program with `args`, its stdout and stderr sent to files of the test's temp folder.
ProcessResult RunProgram(const std::vector<std::string>& args) {
  // CTest may run several of these tests at once, each in a process of its own.
  const std::string stem = ::testing::TempDir() + "varnodel_calc_" + std::to_string(getpid());
  const std::string outPath = stem + ".out";
  const std::string errPath = stem + ".err";
  std::vector<char*> argv;
  std::string program = VARNODEL_CALC_PATH;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  const int spawnError =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ProcessResult result;
  if (spawnError != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return result;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

struct RunCase {
  const char* name;
  std::vector<std::string> args;
  int exitStatus;
  std::string out;  // stdout, exactly
  bool errEmpty;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class VarnodelCalcTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(VarnodelCalcTest, ExitsAndWrites) {
  const RunCase& c = GetParam();
  const ProcessResult result = RunProgram(c.args);
  EXPECT_EQ(result.exitStatus, c.exitStatus);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err.empty(), c.errEmpty) << result.err;
}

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
                      RunCase{"Version", {"--version"}, 0, "varnodel-calc 1.0.0.1\n", true}),
    [](const ::testing::TestParamInfo<RunCase>& row) { return std::string(row.param.name); });

}  // namespace
