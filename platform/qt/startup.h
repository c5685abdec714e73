#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the entry routine says when the program cannot open a window. The arguments are the
// environment variables QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY (nullptr when unset).

// The line (without a newline) to print when there is nothing to open a window on: none of
// the three variables is set to a non-empty value. No value otherwise.
std::optional<std::string> NoDisplayLine(std::string_view program, const char* qpaPlatform,
                                         const char* display, const char* waylandDisplay);

// The line (without a newline) to print when Qt cannot start its platform: the platform that
// QT_QPA_PLATFORM names, else the display DISPLAY or WAYLAND_DISPLAY names.
std::string PlatformFailureLine(std::string_view program, const char* qpaPlatform,
                                const char* display, const char* waylandDisplay);

// What the command line asks of the entry routine, read before Qt starts.
struct CommandLine {
  // --help or --version: print and end, without a window (the first of them counts).
  enum class Request { kOpenWindow, kHelp, kVersion };
  Request request = Request::kOpenWindow;
  // The values of Qt's -platform and -display options (also written --platform, --display);
  // nullptr when absent. Qt reads these itself; the entry routine looks at them only to know
  // whether there is anything to open a window on.
  const char* platform = nullptr;
  const char* display = nullptr;
};

// Reads the arguments after the program's name. Nothing is rejected: every other argument is
// left to Qt, which takes its standard options (-style, -platform, ...) and ignores the rest.
CommandLine ReadCommandLine(std::span<const char* const> arguments);

// The text --help prints (lines ending in newlines).
std::string HelpText(std::string_view program);

// The line --version prints, with its newline: the program's name and `version`.
std::string VersionText(std::string_view program, std::string_view version);

// The line (without a newline) to print once when no installed font covers Japanese, naming
// the packages that bring one; no value when `haveJapaneseFont`.
std::optional<std::string> MissingJapaneseFontLine(std::string_view program, bool haveJapaneseFont);
