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
// Writes never fail.
class StringConsole final : public Console {
 public:
  explicit StringConsole(std::string_view input, std::size_t readSize = 65536)
      : m_input(input), m_readSize(readSize) {}

  std::ptrdiff_t ReadIn(char* buffer, std::size_t size) override;
  bool WriteOut(std::string_view utf8) override;
  bool WriteErr(std::string_view utf8) override;
  bool OutIsTerminal() override { return false; }
  std::string LastErrorText() override { return {}; }
  bool WriteFile(std::string_view utf8Path, std::string_view bytes) override;

  const std::string& out() const { return m_out; }
  const std::string& err() const { return m_err; }
  // The files written, by name, in the order of writing.
  const std::vector<std::pair<std::string, std::string>>& files() const { return m_files; }

 private:
  std::string_view m_input;
  std::size_t m_readSize;
  std::string m_out;
  std::string m_err;
  std::vector<std::pair<std::string, std::string>> m_files;
};

// RunVarnodelCalc over a StringConsole with `input` as standard input.
CalcCommandResult RunCalcCommand(std::span<const std::string> args,
                                 HeadingLanguage language = HeadingLanguage::kEnglish,
                                 std::string_view input = {});
