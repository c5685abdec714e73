// Dialog-frame benchmark of the Qt build: inside the running calculator, the time from the
// system-menu command to the first complete frame of the dialog it opens, the About box and
// the planner in alternating order. Each time the dialog is made anew from its template, as a
// person's choice of the entry makes it; the frame is complete once the paint of the dialog's
// top-level window (the first expose, or its first paint event) has been handled. The dialog
// is then closed and the next one opened.
//
// Output (stdout): one line per measured opening, "about NS" or "planner NS".
// Usage: dialog_frame_probe RUNS (after two warm-up openings of each, not printed).

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench/first_frame.h"
#include "platform/win_app.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "ui/varnodel_dlg.h"

namespace {

// Notes the first frame of a top-level window other than `calculator` and closes that window
// once its paint is handled.
class FrameWatch final : public QObject {
 public:
  explicit FrameWatch(const QWidget* calculator) : m_calculator(calculator) {}

  void Arm() {
    m_seen = false;
    m_frameNs = 0;
  }
  std::int64_t FrameNs() const { return m_frameNs; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (m_seen) return false;
    QWidget* const topLevel = FramedTopLevel(watched, event);
    if (topLevel == nullptr || topLevel == m_calculator) return false;
    m_seen = true;
    QMetaObject::invokeMethod(
        this,
        [this, window = QPointer<QWidget>(topLevel)] {
          m_frameNs = MonotonicNs();
          if (window != nullptr) window->close();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  const QWidget* m_calculator;
  bool m_seen = false;
  std::int64_t m_frameNs = 0;
};

class BenchApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    CVarnodelDlg calculator;
    m_pMainWnd = &calculator;
    QTimer::singleShot(50, [this, &calculator] { Measure(calculator); });
    calculator.DoModal();
    return FALSE;
  }

  int m_runs = 15;

 private:
  void Measure(CVarnodelDlg& calculator) {
    calculator.GetDlgItem(IDC_NUMERATOR)->SetWindowText("1");
    calculator.GetDlgItem(IDC_DENOMINATOR)->SetWindowText("319");
    calculator.GetDlgItem(IDC_REPETITIONS)->SetWindowText("1000");
    FrameWatch watch(QApplication::activeModalWidget());
    QCoreApplication::instance()->installEventFilter(&watch);
    const struct {
      const char* name;
      UINT command;
    } kinds[] = {{"about", ID_SYS_ABOUT}, {"planner", ID_SYS_PLANNER}};
    constexpr int kWarmUp = 2;
    for (int run = 0; run < kWarmUp + m_runs; ++run) {
      for (int k = 0; k < 2; ++k) {
        // Alternating order, so that a drift of the machine falls on both alike.
        const auto& kind = kinds[(run + k) % 2];
        watch.Arm();
        const std::int64_t start = MonotonicNs();
        calculator.SendMessage(WM_SYSCOMMAND, kind.command, 0);
        if (watch.FrameNs() == 0) {
          std::fprintf(stderr, "%s: no frame seen\n", kind.name);
          std::exit(2);
        }
        if (run >= kWarmUp) {
          std::printf("%s %lld\n", kind.name, static_cast<long long>(watch.FrameNs() - start));
        }
      }
    }
    std::fflush(stdout);
    QCoreApplication::instance()->removeEventFilter(&watch);
    calculator.EndDialog(IDCANCEL);
  }
};

BenchApp theBenchApp;

}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 1) theBenchApp.m_runs = std::atoi(argv[1]);
  return AfxWinMain(argc, argv);
}
