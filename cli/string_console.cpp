/*
 * Plays the console from memory: reads consume m_input piece by piece, writes append to strings,
 * and the Fail calls set flags that later calls check. RunCalcCommand wraps one whole run of the
 * program around it.
 */
#include "cli/string_console.h"

#include <algorithm>
#include <cstring>
#include <vector>

std::ptrdiff_t StringConsole::ReadIn(char* buffer, std::size_t size) {
  ++m_reads;
  if (m_input.empty() && m_readFailsAtEnd) return -1;
  // Sizes {3, 1} over six bytes give reads of 3, 1 and 2, then 0 for the end.
  const std::size_t readSize = m_readSizes[m_nextReadSize];
  m_nextReadSize = (m_nextReadSize + 1) % m_readSizes.size();
  const std::size_t count = std::min({size, readSize, m_input.size()});
  if (count > 0) std::memcpy(buffer, m_input.data(), count);
  m_input.remove_prefix(count);
  return static_cast<std::ptrdiff_t>(count);
}

bool StringConsole::WriteOut(std::string_view utf8) {
  // A refused write leaves no trace in m_out or m_writes.
  if (m_outFails) return false;
  m_out += utf8;
  m_writes.emplace_back(utf8);
  return true;
}

bool StringConsole::WriteErr(std::string_view utf8) {
  m_err += utf8;
  return true;
}

bool StringConsole::WriteFile(std::string_view utf8Path, std::string_view bytes) {
  if (m_filesFail) return false;
  m_files.emplace_back(utf8Path, bytes);
  return true;
}

void StringConsole::FailOut(std::string reason) {
  m_outFails = true;
  // The three Fail calls share one reason, so the latest call's text is reported for all.
  m_reason = std::move(reason);
}

void StringConsole::FailFiles(std::string reason) {
  m_filesFail = true;
  m_reason = std::move(reason);
}

void StringConsole::FailReadAtEnd(std::string reason) {
  m_readFailsAtEnd = true;
  m_reason = std::move(reason);
}

CalcCommandResult RunCalcCommand(std::span<const std::string> args, HeadingLanguage language,
                                 std::string_view input) {
  StringConsole console(input);
  // The views point into `args`, which must stay unchanged during the run.
  const std::vector<std::string_view> views(args.begin(), args.end());
  const int exitStatus = RunVarnodelCalc(views, language, console);
  return {exitStatus, console.out(), console.err()};
}
