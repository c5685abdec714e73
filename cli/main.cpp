/*
 * Runs one command and passes on its texts and exit status, unless stdout fails.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "cli/calc_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CalcCommandResult result = RunCalcCommand(args);
  std::fwrite(result.out.data(), 1, result.out.size(), stdout);
  std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  // fwrite may only fill a buffer, so a full disk can first show at the flush.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("varnodel-calc: cannot write the result\n", stderr);
    return kExitNoResult;
  }
  return result.exitStatus;
}
