#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The standard streams of one run of varnodel-calc: the only part of the program that depends
// on the platform. posix_console.cpp implements it together with main(); a platform with
// another console (wide command line, console output) replaces that one file.
class Console {
 public:
  virtual ~Console() = default;

  // Reads at most `size` bytes of standard input into `buffer`, waiting until at least one is
  // there. Returns the number read, 0 at the end of the input, -1 on an error.
  virtual std::ptrdiff_t ReadIn(char* buffer, std::size_t size) = 0;
  // Writes all of `utf8` to standard output, or to standard error. False when it could not.
  virtual bool WriteOut(std::string_view utf8) = 0;
  virtual bool WriteErr(std::string_view utf8) = 0;
  // Whether standard output is a terminal (a person reads it as it comes).
  virtual bool OutIsTerminal() = 0;
  // The reason of the last failed ReadIn, WriteOut or WriteFile, in English, for a message.
  virtual std::string LastErrorText() = 0;
  // Writes `bytes` as the whole content of the file named `utf8Path`, made or replaced. False
  // when it could not; a console without files always says so.
  virtual bool WriteFile(std::string_view utf8Path, std::string_view bytes);
};

// A console over strings, for running the program inside another one: standard input is
// `input`, standard output and standard error collect in out() and err(), files in files(), and
// standard output is not a terminal. A read gives at most `readSize` bytes, as a pipe may. Writes never fail.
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
