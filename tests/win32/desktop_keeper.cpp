// Keeps the test session's desktop up between the programs that the tests start: Wine ends
// the process that runs the desktop a little after the last program with a window has gone,
// and starting it again costs seconds. A window that is never shown, until the session ends.
//   desktop_keeper.exe READY_FILE   creates READY_FILE once the desktop is up
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  if (CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance,
                      nullptr) == nullptr) {
    return 1;
  }
  std::wstring ready = commandLine != nullptr ? commandLine : L"";
  if (ready.size() >= 2 && ready.front() == L'"' && ready.back() == L'"') {
    ready = ready.substr(1, ready.size() - 2);
  }
  if (!ready.empty()) {
    CloseHandle(CreateFileW(ready.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
