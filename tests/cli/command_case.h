#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/string_console.h"

// One run of varnodel-calc's command in a table of cases: its arguments, and the exit status,
// standard output and part of the message it must give.
struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  int exitStatus;
  std::string out;      // stdout, exactly
  std::string errPart;  // a part of stderr; stderr is empty when this is
};

inline void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

inline std::string NameOf(const ::testing::TestParamInfo<CommandCase>& row) {
  return row.param.name;
}

// Checks what every run must give: the case's exit status and output, and either no message or
// one that holds the case's part and starts with the program's name.
inline void ExpectAnswerOfTheCase(const CalcCommandResult& result, const CommandCase& c) {
  EXPECT_EQ(result.exitStatus, c.exitStatus);
  EXPECT_EQ(result.out, c.out);
  if (c.errPart.empty()) {
    EXPECT_EQ(result.err, "");
  } else {
    EXPECT_NE(result.err.find(c.errPart), std::string::npos) << result.err;
    EXPECT_TRUE(result.err.starts_with("varnodel-calc: ")) << result.err;
  }
}
