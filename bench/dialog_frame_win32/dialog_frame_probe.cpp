// Dialog-frame benchmark of the Windows build: inside the running calculator, the time from the
// system-menu command to the first complete frame of the dialog it opens, the About box and the
// planner in alternating order, each made anew from its template. The frame is complete as the
// start-up probe (bench/startup_win32/first_frame_probe.cpp) tells it: after a WM_PAINT of the
// new dialog the thread posts itself a marker, which comes out before any further paint; at the
// marker after which no window of the thread waits for a paint the frame is done. The dialog is
// then cancelled and the next one opened.
//
// Output (stdout): one line per measured opening, "about NS" or "planner NS", then "done".
// Usage: dialog_frame_probe.exe RUNS (after two warm-up openings of each, not printed).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "platform/win_app.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "ui/varnodel_dlg.h"

// After the system's headers, which the layer's vocabulary brings.
#include <shellapi.h>

namespace {

constexpr UINT kMarker = WM_APP + 0x3A8;

HHOOK g_hook = nullptr;
HWND g_calculator = nullptr;
bool g_waiting = false;
bool g_painted = false;
std::int64_t g_frameTicks = 0;

std::int64_t Ticks() {
  LARGE_INTEGER now = {};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

bool IsNewDialog(HWND window) {
  wchar_t className[16] = {};
  return window != nullptr && window != g_calculator && IsWindowVisible(window) &&
         GetClassNameW(window, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0;
}

LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && g_waiting) {
    const HWND root = message->hwnd != nullptr ? GetAncestor(message->hwnd, GA_ROOT) : nullptr;
    if (message->message == WM_PAINT && IsNewDialog(root)) {
      g_painted = true;
      PostThreadMessageW(GetCurrentThreadId(), kMarker, 0, reinterpret_cast<LPARAM>(root));
    } else if (message->message == kMarker && message->hwnd == nullptr && g_painted &&
               (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) == 0) {
      GdiFlush();
      g_frameTicks = Ticks();
      g_waiting = false;
      PostMessageW(reinterpret_cast<HWND>(message->lParam), WM_COMMAND,
                   MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

void Write(const std::string& line) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
            &written, nullptr);
}

class BenchApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    int count = 0;
    if (LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
      if (count > 1) m_runs = static_cast<int>(std::wcstol(arguments[1], nullptr, 10));
      LocalFree(arguments);
    }
    CVarnodelDlg calculator;
    m_pMainWnd = &calculator;
    s_calculator = &calculator;
    SetTimer(nullptr, 0, 50, &BenchApp::Start);
    calculator.DoModal();
    return FALSE;
  }

  int m_runs = 15;

 private:
  static void CALLBACK Start(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    Measure(*s_calculator);
  }

  static void Measure(CVarnodelDlg& calculator);

  static CVarnodelDlg* s_calculator;
};

CVarnodelDlg* BenchApp::s_calculator = nullptr;

BenchApp theBenchApp;

void BenchApp::Measure(CVarnodelDlg& calculator) {
  g_calculator = calculator.m_hWnd;
  calculator.GetDlgItem(IDC_NUMERATOR)->SetWindowText("1");
  calculator.GetDlgItem(IDC_DENOMINATOR)->SetWindowText("319");
  calculator.GetDlgItem(IDC_REPETITIONS)->SetWindowText("1000");
  LARGE_INTEGER frequency = {};
  QueryPerformanceFrequency(&frequency);
  g_hook = SetWindowsHookExW(WH_GETMESSAGE, &OnMessage, nullptr, GetCurrentThreadId());
  const struct {
    const char* name;
    UINT command;
  } kinds[] = {{"about", ID_SYS_ABOUT}, {"planner", ID_SYS_PLANNER}};
  constexpr int kWarmUp = 2;
  for (int run = 0; run < kWarmUp + theBenchApp.m_runs; ++run) {
    for (int k = 0; k < 2; ++k) {
      // Alternating order, so that a drift of the machine falls on both alike.
      const auto& kind = kinds[(run + k) % 2];
      g_waiting = true;
      g_painted = false;
      g_frameTicks = 0;
      const std::int64_t start = Ticks();
      calculator.SendMessage(WM_SYSCOMMAND, kind.command, 0);
      if (g_frameTicks == 0) {
        Write(std::string(kind.name) + " no frame seen\n");
        ExitProcess(2);
      }
      if (run >= kWarmUp) {
        const auto ns = static_cast<long long>((g_frameTicks - start) * 1'000'000'000LL /
                                               frequency.QuadPart);
        Write(std::string(kind.name) + " " + std::to_string(ns) + "\n");
      }
    }
  }
  UnhookWindowsHookEx(g_hook);
  Write("done\n");
  calculator.EndDialog(IDCANCEL);
}

}  // namespace

