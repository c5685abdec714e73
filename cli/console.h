#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The system whose shells and signals --help speaks of.
enum class HelpPlatform { kPosix, kWindows };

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
  // The system the program runs on, for its help.
  virtual HelpPlatform Platform() const { return HelpPlatform::kPosix; }
  // Writes `bytes` as the whole content of the file named `utf8Path`, made or replaced. False
  // when it could not; a console without files always says so.
  virtual bool WriteFile(std::string_view utf8Path, std::string_view bytes);
};
