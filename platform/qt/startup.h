#pragma once

#include <optional>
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
