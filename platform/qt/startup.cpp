/*
 * Turns arguments, environment values and string resources into plain data and printable text,
 * calling nothing of Qt, so that it can run before Qt starts. ReadCommandLine picks out a request
 * and the platform and display options; the two display functions word a failure from such values.
 * The help and font texts come from the string table, with the program's name filled in.
 */
#include "platform/qt/startup.h"

#include "platform/framework_ids.h"
#include "platform/resource_table.h"

namespace {

// Set but empty counts as unset: DISPLAY="" alone still yields the no-display line.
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
    // DISPLAY goes before WAYLAND_DISPLAY; with neither set the quotes stay empty.
    line += IsSet(display) ? display : (IsSet(waylandDisplay) ? waylandDisplay : "");
    line += "\"";
  }
  return line;
}

CommandLine ReadCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
    if (argument == "--") break;
    if (line.request == CommandLine::Request::kOpenWindow) {
      if (argument == "--help") line.request = CommandLine::Request::kHelp;
      if (argument == "--version") line.request = CommandLine::Request::kVersion;
    }
    // Qt takes its options with one dash or two, each followed by its value.
    const std::string_view option = argument.starts_with("--") ? argument.substr(1) : argument;
    const bool hasValue = i + 1 < arguments.size();
    // Stepping over the value keeps it from being read as an option itself: "-platform --help"
    // requests no help. The pointer is stored, not the text, so the arguments must outlive the
    // result.
    if (option == "-platform" && hasValue)
      line.platform = arguments[++i];
    else if (option == "-display" && hasValue)
      line.display = arguments[++i];
  }
  return line;
}

namespace {

// The string-table text `id` with `program` in place of its "%s".
std::string WithProgram(int id, std::string_view program) {
  // An id the table lacks gives an empty text. Only the first "%s" is replaced, without a format
  // call, so other percent signs stay as they are.
  const StringResource* entry = FindStringResource(id);
  std::string text(entry != nullptr ? entry->text : std::string_view());
  if (const std::size_t at = text.find("%s"); at != std::string::npos) {
    text.replace(at, 2, program);
  }
  return text;
}

}  // namespace

std::string HelpText(std::string_view program) { return WithProgram(IDS_PROGRAM_HELP, program); }

std::string VersionText(std::string_view program, std::string_view version) {
  std::string text(program);
  text += ' ';
  text += version;
  text += '\n';
  return text;
}

std::optional<std::string> MissingJapaneseFontLine(std::string_view program,
                                                   bool haveJapaneseFont) {
  if (haveJapaneseFont) return std::nullopt;
  return WithProgram(IDS_NO_JAPANESE_FONT_LINE, program);
}
