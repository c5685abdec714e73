#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// A HOME, XDG folders and runtime folder (mode 0700) of the test process's own under a fresh
// temporary folder, and a session bus address that leads nowhere: whatever Qt would read or
// write there stays out of the person's and the machine's session. Returns the folder, or an
// empty path when it cannot be made.
std::filesystem::path UsePrivateSession() {
  std::string pattern = (std::filesystem::temp_directory_path() / "varnodel-qt-test-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) return {};
  const std::filesystem::path root(pattern);
  const std::filesystem::path home = root / "home";
  const std::filesystem::path runtime = root / "runtime";
  if (mkdir(home.c_str(), 0700) != 0 || mkdir(runtime.c_str(), 0700) != 0) return root;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varnodel-test-bus", 1);
  return root;
}

}  // namespace

// The dialogs run in-process on Qt's offscreen platform, in a session of the process's own.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path session = UsePrivateSession();
  if (session.empty()) {
    std::fprintf(stderr, "cannot make a private HOME under the temporary folder\n");
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  int status = 0;
  {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    status = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  std::filesystem::remove_all(session, ignored);
  return status;
}
