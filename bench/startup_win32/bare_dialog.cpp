// A bare Win32 dialog program: the calculator's template as a resource of its own, run by the
// system's dialog manager with a dialog procedure that sets the application icon and ends on
// Cancel. The baseline of the start-up benchmark.
#include <windows.h>
#include <commctrl.h>

#include "res/resource.h"

namespace {

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto icon = reinterpret_cast<LPARAM>(
          LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, 0, 0,
                     LR_DEFAULTSIZE | LR_SHARED));
      SendMessageW(window, WM_SETICON, ICON_BIG, icon);
      SendMessageW(window, WM_SETICON, ICON_SMALL, icon);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) EndDialog(window, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_CALCULATOR), nullptr, &DialogProc, 0);
  return 0;
}
