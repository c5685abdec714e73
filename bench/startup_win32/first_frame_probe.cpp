// Start-up probe of the Windows programs: once the first dialog of the program has painted
// itself and every control on it, it writes "first-frame" to standard output and ends the
// program. Linked into a program, it hooks the main thread before the program's entry runs.
//
// A WM_PAINT is the lowest of messages: after each one the thread takes out, the probe posts a
// marker to itself, which comes out before any further WM_PAINT, so when the marker arrives the
// paint before it has finished. The first frame is complete at the marker after which the
// dialog is shown and no window of the thread waits for a paint any more.
#include <windows.h>

namespace {

constexpr UINT kMarker = WM_APP + 0x3A7;

HHOOK g_hook = nullptr;

bool IsShownDialog(HWND window) {
  wchar_t className[16] = {};
  return window != nullptr && IsWindowVisible(window) &&
         GetClassNameW(window, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0;
}

bool g_painted = false;

LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    if (message->message == WM_PAINT && IsShownDialog(GetAncestor(message->hwnd, GA_ROOT))) {
      g_painted = true;
      PostThreadMessageW(GetCurrentThreadId(), kMarker, 0, 0);
    } else if (message->message == kMarker && message->hwnd == nullptr && g_painted &&
               (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) == 0) {
      GdiFlush();
      static const char kLine[] = "first-frame\n";
      DWORD written = 0;
      WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), kLine, sizeof(kLine) - 1, &written, nullptr);
      ExitProcess(0);
    }
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

struct InstallHook {
  InstallHook() {
    g_hook = SetWindowsHookExW(WH_GETMESSAGE, &OnMessage, nullptr, GetCurrentThreadId());
  }
};

const InstallHook g_installHook;

}  // namespace
