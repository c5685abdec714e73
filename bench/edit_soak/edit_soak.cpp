#include <stdlib.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/dialog.h"
#include "platform/qt/qt_access.h"
#include "platform/wnd.h"
#include "res/resource.h"

// The memory of the calculator's window under long editing, in the real numerator field on
// Qt's offscreen platform, every event delivered as the event loop delivers it:
//   paste  Ctrl+A and Ctrl+V with 1 MiB of digits on the clipboard, ROUNDS times (200)
//   keys   "1" and BackSpace, ROUNDS times (10,000)
// Prints the resident memory at the first frame, the peak after the first WARM rounds and the
// peak at the end, in KiB: "start=... warm=... end=...". Usage: edit_soak paste|keys [ROUNDS].

namespace {

// A "VmRSS"/"VmHWM" line of /proc/self/status, in KiB.
long StatusKib(const char* name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(name);
  while (std::getline(status, line)) {
    if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':') {
      return std::strtol(line.c_str() + length + 1, nullptr, 10);
    }
  }
  return -1;
}

class SoakDialog : public CDialog {
 public:
  SoakDialog(bool paste, int rounds) : CDialog(IDD_CALCULATOR), m_paste(paste), m_rounds(rounds) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_field = GetDlgItem(IDC_NUMERATOR);
    // After the first frame, from the event loop.
    QMetaObject::invokeMethod(
        QApplication::instance(), [this] { Soak(); }, Qt::QueuedConnection);
    return TRUE;
  }

 private:
  void Round(QWidget& edit) {
    if (m_paste) {
      QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClick(&edit, Qt::Key_1);
      QTest::keyClick(&edit, Qt::Key_Backspace);
    }
    QApplication::processEvents();
  }

  void Soak() {
    QWidget* edit = QtAccess::Widget(*m_field);
    edit->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    if (m_paste) QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
    QApplication::processEvents();
    const long start = StatusKib("VmRSS");
    const int warm = m_rounds / 40 > 0 ? m_rounds / 40 : 1;
    for (int i = 0; i < warm; ++i) Round(*edit);
    const long warmPeak = StatusKib("VmHWM");
    for (int i = warm; i < m_rounds; ++i) Round(*edit);
    std::printf("start=%ld warm=%ld end=%ld\n", start, warmPeak, StatusKib("VmHWM"));
    EndDialog(IDCANCEL);
  }

  bool m_paste;
  int m_rounds;
  CWnd* m_field = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (std::strcmp(argv[1], "paste") != 0 && std::strcmp(argv[1], "keys") != 0)) {
    std::fprintf(stderr, "usage: edit_soak paste|keys [ROUNDS]\n");
    return 2;
  }
  const bool paste = std::strcmp(argv[1], "paste") == 0;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : (paste ? 200 : 10000);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varnodel-bench-bus", 1);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  SoakDialog dialog(paste, rounds);
  dialog.DoModal();
  return 0;
}
