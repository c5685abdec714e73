#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/calc_command.h"
#include "cli/console.h"

// varnodel-calc run inside another program, as its tests run it.

// A console over strings, for running the program inside another one: standard input is
// `input`, standard output and standard error collect in out() and err(), files in files(), and
// standard output is not a terminal. A read gives at most `readSize` bytes, as a pipe may.
// Writes succeed unless a Fail... call below says otherwise.
class StringConsole final : public Console {
 public:
  explicit StringConsole(std::string_view input, std::size_t readSize = 65536)
      : m_input(input), m_readSizes{readSize} {}
  // Reads give at most readSizes[0], readSizes[1], ... bytes in turn, from the first again
  // after the last. `readSizes` is not empty and holds no 0.
  StringConsole(std::string_view input, std::vector<std::size_t> readSizes)
      : m_input(input), m_readSizes(std::move(readSizes)) {}

  std::ptrdiff_t ReadIn(char* buffer, std::size_t size) override;
  bool WriteOut(std::string_view utf8) override;
  bool WriteErr(std::string_view utf8) override;
  bool OutIsTerminal() override { return m_outIsTerminal; }
  HelpPlatform Platform() const override { return m_platform; }
  std::string LastErrorText() override { return m_reason; }
  bool WriteFile(std::string_view utf8Path, std::string_view bytes) override;

  // From now on every write of standard output fails, with `reason` as LastErrorText.
  void FailOut(std::string reason);
  // From now on every file written fails, with `reason` as LastErrorText.
  void FailFiles(std::string reason);
  // The read at the end of the input fails (-1) instead of giving 0, with `reason` as
  // LastErrorText.
  void FailReadAtEnd(std::string reason);
  void SetOutIsTerminal(bool terminal) { m_outIsTerminal = terminal; }
  void SetPlatform(HelpPlatform platform) { m_platform = platform; }

  const std::string& out() const { return m_out; }
  const std::string& err() const { return m_err; }
  // Standard output's writes that succeeded, one by one.
  const std::vector<std::string>& writes() const { return m_writes; }
  // The files written, by name, in the order of writing.
  const std::vector<std::pair<std::string, std::string>>& files() const { return m_files; }
  // How many times standard input was read.
  int reads() const { return m_reads; }

 private:
  std::string_view m_input;
  std::vector<std::size_t> m_readSizes;
  std::size_t m_nextReadSize = 0;
  int m_reads = 0;
  bool m_outIsTerminal = false;
  HelpPlatform m_platform = HelpPlatform::kPosix;
  bool m_outFails = false;
  bool m_filesFail = false;
  bool m_readFailsAtEnd = false;
  std::string m_reason;
  std::string m_out;
  std::string m_err;
  std::vector<std::string> m_writes;
  std::vector<std::pair<std::string, std::string>> m_files;
};

// RunVarnodelCalc over a StringConsole with `input` as standard input.
CalcCommandResult RunCalcCommand(std::span<const std::string> args,
                                 HeadingLanguage language = HeadingLanguage::kEnglish,
                                 std::string_view input = {});
