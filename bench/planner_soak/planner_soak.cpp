#include <malloc.h>
#include <stdlib.h>

#include <QApplication>
#include <QMetaObject>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "ui/planner_dlg.h"

// The planner's memory over many openings and closings on Qt's offscreen platform: each round
// opens the planner for 1/319 and 1000 draws (its first computation and its curve drawn),
// then closes it as Escape does, the texts kept for the next opening as the calculator keeps
// them. Prints the heap in use (malloc's in-use bytes) and the resident memory after the
// first half of the rounds and at the end, in bytes and KiB:
//   "rounds=... warm=... heap_warm=... heap_end=... rss_warm=... rss_end=..."
// Usage: planner_soak [ROUNDS] (2,000).

namespace {

// A "VmRSS" line of /proc/self/status, in KiB.
long RssKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "VmRSS:") == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// The bytes malloc has handed out and not had back.
long long HeapBytes() {
  malloc_trim(0);
  return static_cast<long long>(mallinfo2().uordblks);
}

// The planner, closed from the event loop as soon as its first frame has been asked for.
class SoakPlanner : public CPlannerDlg {
 public:
  explicit SoakPlanner(PlannerFieldTexts* kept) : CPlannerDlg("1", "319", "1000", nullptr, kept) {}

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = CPlannerDlg::OnInitDialog();
    QMetaObject::invokeMethod(
        QApplication::instance(), [this] { OnCancel(); }, Qt::QueuedConnection);
    return result;
  }
};

void Round(PlannerFieldTexts& kept) {
  SoakPlanner planner(&kept);
  planner.DoModal();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
  if (rounds < 2) {
    std::fprintf(stderr, "usage: planner_soak [ROUNDS of 2 or more]\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varnodel-bench-bus", 1);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  PlannerFieldTexts kept;
  // The first half of the rounds loads fonts and fills the platform's caches (which level off
  // near 1 MB); the growth is measured over the second half.
  const int warm = rounds / 2;
  for (int i = 0; i < warm; ++i) Round(kept);
  const long long heapWarm = HeapBytes();
  const long rssWarm = RssKib();
  for (int i = warm; i < rounds; ++i) Round(kept);
  const long long heapEnd = HeapBytes();
  const long rssEnd = RssKib();
  std::printf("rounds=%d warm=%d heap_warm=%lld heap_end=%lld rss_warm=%ld rss_end=%ld\n", rounds,
              warm, heapWarm, heapEnd, rssWarm, rssEnd);
  return 0;
}
