/*
 * Starts the application with the executable's base name in CP932 and, unless Start returns FALSE,
 * dispatches this thread's messages until the loop ends.
 */
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/win32/accessibility_dlls.h"
#include "platform/win32/wide_text.h"

namespace {

// The file name of the running program without its folder and its extension.
std::wstring ProgramBaseName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A path that does not fit returns the full buffer size, so only a smaller length proves it
    // whole; otherwise the buffer doubles, from 260 to 520 characters, and so on.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::wstring_view name = path;
  if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos) {
    name.remove_prefix(slash + 1);
  }
  // Only the last extension goes: "a.b.exe" gives "a.b", while a name whose only dot comes first
  // stays whole.
  if (const auto dot = name.rfind(L'.'); dot != std::wstring_view::npos && dot > 0) {
    name = name.substr(0, dot);
  }
  return std::wstring(name);
}

}  // namespace

namespace backend {

int RunApplication(int, char*[], ApplicationStart& start) {
  if (!start.HasApplication()) return 1;
  if (start.Start(Cp932FromWide(ProgramBaseName())) != FALSE) {
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  ReleaseAccessibilityDlls();
  return 0;
}

}  // namespace backend

// The program's entry: the command line has no effect.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return AfxWinMain(0, nullptr); }
