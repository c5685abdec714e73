#include <algorithm>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"
#include "platform/win32/wide_text.h"

namespace {

bool HasClass(HWND hWnd, const wchar_t* name) {
  wchar_t className[16] = {};
  return GetClassNameW(hWnd, className, 16) > 0 && lstrcmpiW(className, name) == 0;
}

bool IsEditControl(HWND hWnd) { return HasClass(hWnd, L"Edit"); }

bool IsButtonControl(HWND hWnd) { return HasClass(hWnd, L"Button"); }

}  // namespace

namespace backend {

std::u16string ReadWindowText(HWND hWnd, std::size_t maxCharacters) {
  const int length = GetWindowTextLengthW(hWnd);
  if (length <= 0) return {};
  // A character is at most two units: asking for twice as many units reaches them all.
  const std::size_t wanted = std::min(static_cast<std::size_t>(length), 2 * maxCharacters);
  std::wstring text(wanted + 1, L'\0');
  const int copied = GetWindowTextW(hWnd, text.data(), static_cast<int>(wanted + 1));
  const std::u16string units(text.begin(),
                             text.begin() + (copied > 0 ? static_cast<std::ptrdiff_t>(copied) : 0));
  return units.substr(0, Utf16PrefixUnits(units, maxCharacters));
}

void WriteWindowText(HWND hWnd, std::u16string_view text) {
  const std::wstring wide = WideFromUtf16(text);
  if (!IsEditControl(hWnd)) {
    SetWindowTextW(hWnd, wide.c_str());
    return;
  }
  // An edit field's text is replaced as one step its undo takes back, and the field then shows
  // the text's beginning.
  SendMessageW(hWnd, EM_SETSEL, 0, -1);
  SendMessageW(hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
  SendMessageW(hWnd, EM_SETSEL, 0, 0);
  SendMessageW(hWnd, EM_SCROLLCARET, 0, 0);
}

void InvalidateWindow(HWND hWnd) { InvalidateRect(hWnd, nullptr, TRUE); }

// A button's state is the system's own check (BM_GETCHECK, BM_SETCHECK: a push button reads
// as BST_UNCHECKED and ignores a write); any other control holds none.
int ReadControlState(HWND hWnd) {
  if (!IsButtonControl(hWnd)) return 0;
  return static_cast<int>(::SendMessageW(hWnd, BM_GETCHECK, 0, 0));
}

void WriteControlState(HWND hWnd, int state) {
  if (IsButtonControl(hWnd)) ::SendMessageW(hWnd, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

bool IsWindowIconic(HWND hWnd) { return ::IsIconic(hWnd) != FALSE; }

RECT WindowClientRect(HWND hWnd) {
  RECT rect = {};
  ::GetClientRect(hWnd, &rect);
  return rect;
}

HMENU WindowSystemMenu(HWND hWnd) { return ::GetSystemMenu(hWnd, FALSE); }

LRESULT WindowDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A control's default processing is its own class's window procedure.
  return SendMessageW(hWnd, message, wParam, lParam);
}

}  // namespace backend
