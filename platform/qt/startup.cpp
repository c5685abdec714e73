#include "platform/qt/startup.h"

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::optional<std::string> NoDisplayLine(std::string_view program, const char* qpaPlatform,
                                         const char* display, const char* waylandDisplay) {
  if (IsSet(qpaPlatform) || IsSet(display) || IsSet(waylandDisplay)) return std::nullopt;
  return std::string(program) +
         ": cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)";
}

std::string PlatformFailureLine(std::string_view program, const char* qpaPlatform,
                                const char* display, const char* waylandDisplay) {
  std::string line(program);
  if (IsSet(qpaPlatform)) {
    line += ": cannot open a window: the Qt platform \"";
    line += qpaPlatform;
    line += "\" cannot start";
  } else {
    line += ": cannot open a window: cannot connect to the display \"";
    line += IsSet(display) ? display : (IsSet(waylandDisplay) ? waylandDisplay : "");
    line += "\"";
  }
  return line;
}
