#include <QApplication>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qt/ansi_text.h"
#include "platform/qt/startup.h"
#include "platform/win_app.h"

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

int AfxWinMain(int argc, char* argv[]) {
  const char* const programPath = argc > 0 ? argv[0] : nullptr;
  const std::string_view program = BaseName(programPath);
  const char* const qpaPlatform = std::getenv("QT_QPA_PLATFORM");
  const char* const display = std::getenv("DISPLAY");
  const char* const waylandDisplay = std::getenv("WAYLAND_DISPLAY");
  if (const auto line = NoDisplayLine(program, qpaPlatform, display, waylandDisplay)) {
    std::fprintf(stderr, "%s\n", line->c_str());
    return 1;
  }
  CWinApp* const app = AfxGetApp();
  if (app == nullptr) return 1;

  // The command line has no effect: Qt sees the program's path only.
  int qtArgc = 1;
  char noName[] = "";
  char* qtArgv[] = {programPath != nullptr ? argv[0] : noName, nullptr};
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
  app->SetAppName(ToAnsi(appName));

  if (app->InitInstance() != FALSE) QApplication::exec();
  return 0;
}
