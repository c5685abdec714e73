#include <QApplication>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/startup.h"
#include "platform/qt/translation.h"
#include "platform/resource_table.h"

namespace {

// While Qt starts: the line to print if its platform cannot start, and the messages Qt
// gives meanwhile, shown only when it does start.
std::string g_platformFailureLine;
std::vector<QString> g_startupMessages;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtFatalMsg) {
    // Qt gives up on its platform with a fatal message, which would abort: end here.
    std::fprintf(stderr, "%s\n", g_platformFailureLine.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  g_startupMessages.push_back(qFormatLogMessage(type, context, message));
}

std::string_view BaseName(const char* path) {
  std::string_view name = path != nullptr ? path : "";
  if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  return name;
}

}  // namespace

namespace backend {

int RunApplication(int argc, char* argv[], ApplicationStart& start) {
  const char* const programPath = argc > 0 ? argv[0] : nullptr;
  const std::string_view program = BaseName(programPath);
  const CommandLine commandLine = ReadCommandLine(
      std::span<const char* const>(argv + (argc > 0 ? 1 : 0), argc > 1 ? argc - 1 : 0));
  switch (commandLine.request) {
    case CommandLine::Request::kHelp:
      std::fputs(HelpText(program).c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Request::kVersion:
      std::fputs(VersionText(program, kAppResources.version).c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Request::kOpenWindow:
      break;
  }
  // A platform or display named on the command line counts before the environment's, as it
  // does for Qt.
  const char* const qpaPlatform =
      commandLine.platform != nullptr ? commandLine.platform : std::getenv("QT_QPA_PLATFORM");
  const char* const display =
      commandLine.display != nullptr ? commandLine.display : std::getenv("DISPLAY");
  const char* const waylandDisplay = std::getenv("WAYLAND_DISPLAY");
  if (const auto line = NoDisplayLine(program, qpaPlatform, display, waylandDisplay)) {
    std::fprintf(stderr, "%s\n", line->c_str());
    return 1;
  }
  if (!start.HasApplication()) return 1;

  // Qt takes its standard options (-style, -platform, ...) out of the command line.
  char noName[] = "";
  char* noArguments[] = {noName, nullptr};
  int qtArgc = argc > 0 ? argc : 1;
  char** const qtArgv = argc > 0 ? argv : noArguments;
  g_platformFailureLine = PlatformFailureLine(program, qpaPlatform, display, waylandDisplay);
  const QtMessageHandler previousHandler = qInstallMessageHandler(StartupMessageHandler);
  QApplication qtApp(qtArgc, qtArgv);
  qInstallMessageHandler(previousHandler);
  for (const QString& message : std::exchange(g_startupMessages, {})) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  }

  // The dialogs' modal loops decide when the program ends, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  QCoreApplication::setApplicationName(appName);
  if (!kAppResources.desktopId.empty()) {
    QGuiApplication::setDesktopFileName(FromUtf8(kAppResources.desktopId));
  }
  InstallQtTranslation(qtApp);

  if (start.Start(ToAnsi(appName)) != FALSE) QApplication::exec();
  return 0;
}

}  // namespace backend
