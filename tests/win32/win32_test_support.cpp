/*
 * Lets a test act inside a modal dialog or menu loop that blocks its own thread. A finder and the
 * steps to run go into one shared slot, and a thread timer polls the finder; the modal loop itself
 * dispatches that timer, so the steps run on the same thread, inside the loop. One wait can be
 * pending at a time, though running steps may arm the next one. The other helpers press keys,
 * drain the message queue and read back texts and pixels.
 */
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/win_app.h"
#include "ui/varnodel_dlg.h"

namespace {

// What the one waiting timer looks for, and the steps it then runs.
struct Waiting {
  std::function<HWND()> find;
  std::function<void(HWND)> steps;
};

Waiting g_waiting;

void CALLBACK CheckWaiting(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND window = g_waiting.find();
  if (window == nullptr || !IsWindowVisible(window)) return;
  KillTimer(nullptr, timer);
  // The slot is emptied before the steps run, since they may call Wait again for a nested dialog;
  // clearing it afterwards would wipe that new wait.
  const auto steps = std::exchange(g_waiting.steps, {});
  g_waiting.find = {};
  steps(window);
}

void Wait(std::function<HWND()> find, std::function<void(HWND)> steps) {
  g_waiting = {std::move(find), std::move(steps)};
  SetTimer(nullptr, 0, 10, &CheckWaiting);
}

struct OwnedSearch {
  HWND owner = nullptr;
  HWND found = nullptr;
};

BOOL CALLBACK MatchOwned(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<OwnedSearch*>(lParam);
  if (GetWindow(window, GW_OWNER) != search.owner || !IsWindowVisible(window)) return TRUE;
  search.found = window;
  return FALSE;
}

BOOL CALLBACK MatchMenu(HWND window, LPARAM lParam) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (lstrcmpW(className, L"#32768") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(lParam) = window;
  return FALSE;
}

}  // namespace

INT_PTR RunModal(CDialog& dialog, const std::function<void(HWND window)>& steps) {
  // Armed before DoModal, which blocks until the dialog ends, so the captured references stay
  // valid; m_hWnd is read afresh on each tick.
  Wait([&dialog] { return dialog.m_hWnd; },
       [&dialog, &steps](HWND window) {
         steps(window);
         if (dialog.m_hWnd != nullptr) dialog.EndDialog(IDCANCEL);
       });
  return dialog.DoModal();
}

void RunCalculatorWithSystemMenu(const std::function<void(HWND window, HMENU menu)>& steps) {
  CWinApp app;
  CVarnodelDlg calculator;
  app.m_pMainWnd = &calculator;
  RunModal(calculator, [&steps](HWND window) {
    const HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_NE(menu, nullptr);
    steps(window, menu);
  });
}

void WhenOwnedDialogOpens(HWND owner, std::function<void(HWND dialog)> steps) {
  Wait(
      [owner] {
        OwnedSearch search{owner, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), &MatchOwned, reinterpret_cast<LPARAM>(&search));
        return search.found;
      },
      std::move(steps));
}

void WhenMenuOpens(std::function<void(HWND menu)> steps) {
  Wait(
      [] {
        HWND found = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), &MatchMenu, reinterpret_cast<LPARAM>(&found));
        return found;
      },
      std::move(steps));
}

void PumpMessages(HWND dialog) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // IsDialogMessageW dispatches what it handles, so that message must not be dispatched again.
    // IsWindow is asked each time because an earlier message may have destroyed the dialog.
    if (dialog != nullptr && IsWindow(dialog) && IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PressKey(HWND dialog, HWND control, WPARAM key) {
  const auto scanCode = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), 0));
  // Bits 0 to 15 hold a repeat count of 1 and the scan code starts at bit 16; the release adds
  // bits 30 and 31. Enter, scan code 0x1C, gives 0x001C0001, then 0xC01C0001. Posting lets the
  // dialog manager see the keys in PumpMessages.
  PostMessageW(control, WM_KEYDOWN, key, 1 | (scanCode << 16));
  PostMessageW(control, WM_KEYUP, key,
               static_cast<LPARAM>(1 | (scanCode << 16) | (1LL << 30) | (1LL << 31)));
  PumpMessages(dialog);
}

std::wstring WideText(HWND window) {
  // Room for the terminator, cut afterwards to the length copied: "319" needs 4 characters and
  // ends as 3.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

HWND Control(HWND dialog, int id) {
  const HWND control = GetDlgItem(dialog, id);
  EXPECT_NE(control, nullptr) << "no control " << id;
  return control;
}

std::wstring MenuText(HMENU menu, int position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return text;
}

int PixelsOf(HWND control, COLORREF colour) {
  RECT rect = {};
  GetClientRect(control, &rect);
  const HDC dc = GetDC(control);
  int count = 0;
  for (int y = 0; y < rect.bottom; ++y) {
    for (int x = 0; x < rect.right; ++x) count += GetPixel(dc, x, y) == colour;
  }
  ReleaseDC(control, dc);
  return count;
}
