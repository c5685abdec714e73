#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <string>

#include "platform/dialog.h"
#include "platform/wnd.h"
#include "res/resource.h"

// The window's field read (GetWindowText with the calculator's read limit) on fields of three
// lengths: a short one, one of 99 characters (all a read of 98 bytes looks at: the 98 it may
// keep and the one that decides whether the last fits), and the longest an edit control holds.
// The benchmarks run inside the calculator's modal loop, on the real numerator field.

namespace {

constexpr int kReadLimit = 99;

CWnd* g_field = nullptr;

void ReadField(benchmark::State& state, const std::string& text) {
  g_field->SetWindowText(text.c_str());
  char buffer[100];
  for (auto _ : state) {
    benchmark::DoNotOptimize(g_field->GetWindowText(buffer, kReadLimit));
    benchmark::ClobberMemory();
  }
}

void BM_ReadShortField(benchmark::State& state) { ReadField(state, "319"); }
void BM_ReadReachField(benchmark::State& state) { ReadField(state, std::string(99, '7')); }
void BM_ReadLongestField(benchmark::State& state) { ReadField(state, std::string(32767, '7')); }

BENCHMARK(BM_ReadShortField);
BENCHMARK(BM_ReadReachField);
BENCHMARK(BM_ReadLongestField);

// The calculator's template, its benchmarks run once its controls exist.
class ReadBenchDialog : public CDialog {
 public:
  ReadBenchDialog() : CDialog(IDD_CALCULATOR) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    g_field = GetDlgItem(IDC_NUMERATOR);
    benchmark::RunSpecifiedBenchmarks();
    EndDialog(IDCANCEL);
    return TRUE;
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varnodel-bench-bus", 1);
  benchmark::Initialize(&argc, argv);
  QApplication application(argc, argv);
  ReadBenchDialog dialog;
  dialog.DoModal();
  benchmark::Shutdown();
  return 0;
}
