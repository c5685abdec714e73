#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win_app.h"
#include "platform/win_vocabulary.h"
#include "res/templates.h"
#include "tests/contract/behaviour/behaviour_table.h"
#include "tests/win32/win32_test_support.h"
#include "ui/varnodel_dlg.h"

// The behaviour tables of tests/contract/behaviour on the system's own dialogs under Wine: each
// row as the window messages a keyboard and a mouse give, through the system's dialog manager
// and its menus.

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

// The keys `keys` held down (as the thread's keyboard state says) while `press` runs.
template <typename Press>
void WithKeysDown(std::initializer_list<int> keys, Press press) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  BYTE held[256];
  std::copy(std::begin(state), std::end(state), std::begin(held));
  for (const int key : keys) held[key] = 0x80;
  SetKeyboardState(held);
  press();
  SetKeyboardState(state);
}

class Win32Driver;
Win32Driver* g_driver = nullptr;

class Win32Driver : public BehaviourDriver {
 public:
  Win32Driver() {
    g_driver = this;
    // What ends a dialog is its command: the last one each dialog's window was sent or posted.
    m_sentHook = SetWindowsHookExW(WH_CALLWNDPROC, &Sent, nullptr, GetCurrentThreadId());
    m_postedHook = SetWindowsHookExW(WH_GETMESSAGE, &Posted, nullptr, GetCurrentThreadId());
  }
  ~Win32Driver() override {
    UnhookWindowsHookEx(m_sentHook);
    UnhookWindowsHookEx(m_postedHook);
    g_driver = nullptr;
  }

  void RunCalculator(const std::function<void()>& rows) override {
    CWinApp app;
    CVarnodelDlg calculator;
    app.m_pMainWnd = &calculator;
    RunModal(calculator, [&](HWND window) {
      m_windows.push_back(window);
      rows();
      m_windows.pop_back();
    });
    app.m_pMainWnd = nullptr;
  }

  void WhenNextDialogOpens(std::function<void()> rows) override {
    m_pendingOwner = Top();
    m_pendingRows = std::move(rows);
    SetTimer(nullptr, 0, 10, &Watch);
  }

  void Type(int id, const std::string& text) override {
    Begin();
    const HWND field = Control(Top(), id);
    SendMessageW(Top(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
    SendMessageW(field, EM_SETSEL, 0, -1);
    PressKey(Top(), field, VK_BACK);
    for (const wchar_t c : Wide(text)) PostMessageW(field, WM_CHAR, c, 1);
    PumpMessages(Top());
  }

  void Press(BehaviourKey key) override {
    Begin();
    const HWND focus = GetFocus() != nullptr ? GetFocus() : Top();
    switch (key) {
      case BehaviourKey::kEnter:
        PressKey(Top(), focus, VK_RETURN);
        break;
      case BehaviourKey::kEscape:
        PressKey(Top(), focus, VK_ESCAPE);
        break;
      case BehaviourKey::kTab:
        PressKey(Top(), focus, VK_TAB);
        break;
      case BehaviourKey::kShiftTab:
        WithKeysDown({VK_SHIFT}, [&] { PressKey(Top(), focus, VK_TAB); });
        break;
      case BehaviourKey::kAltSpace:
        PressSystemKey(focus, VK_SPACE);
        break;
      case BehaviourKey::kAltF4:
        PressSystemKey(focus, VK_F4);
        break;
      case BehaviourKey::kContextMenu:
        // Shift+F10: Wine turns the Menu key (VK_APPS) posted to a window into no
        // WM_CONTEXTMENU, where the system's own keyboard gives one for either.
        WithKeysDown({VK_SHIFT}, [&] { PressSystemKey(focus, VK_F10, false); });
        break;
    }
  }

  void Click(int id) override {
    Begin();
    const HWND control = Control(Top(), id);
    if (control == nullptr) return;
    RECT box{};
    GetClientRect(control, &box);
    const LPARAM at = MAKELPARAM(box.right / 2, box.bottom / 2);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
    PumpMessages(Top());
  }

  void RightClickBackground() override {
    Begin();
    RECT client{};
    GetClientRect(Top(), &client);
    const LPARAM at = MAKELPARAM(client.right - 3, client.bottom - 3);
    PostMessageW(Top(), WM_RBUTTONDOWN, MK_RBUTTON, at);
    PostMessageW(Top(), WM_RBUTTONUP, 0, at);
    PumpMessages(Top());
  }

  // The title bar's close button, as the system sends it.
  void Close() override {
    Begin();
    PostMessageW(Top(), WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpMessages(Top());
  }

  void Undo() override {
    Begin();
    const HWND focus = GetFocus();
    WithKeysDown({VK_CONTROL}, [&] { PressKey(Top(), focus, 'Z'); });
  }

  void Choose(int command) override { m_choice = command; }

  void Settle() override {
    if (!m_windows.empty() && IsWindow(Top())) PumpMessages(Top());
    m_pendingRows = {};
    if (m_menuTimer != 0) KillTimer(nullptr, std::exchange(m_menuTimer, 0));
  }

  // The template whose caption the window shows.
  int TemplateId() override {
    const std::string caption = Caption();
    for (const DialogTemplate* dialog : kDialogTemplates) {
      if (dialog->caption == caption) return dialog->id;
    }
    return 0;
  }
  std::string Caption() override { return Utf8(WideText(Top())); }
  std::optional<int> FocusId() override {
    const HWND focus = GetFocus();
    if (focus == nullptr || focus == Top() || !IsChild(Top(), focus)) return std::nullopt;
    return GetDlgCtrlID(focus);
  }
  std::string Text(int id) override { return Utf8(WideText(Control(Top(), id))); }
  bool Checked(int id) override { return IsDlgButtonChecked(Top(), id) == BST_CHECKED; }
  // An ended dialog is hidden at once and destroyed when its modal loop returns.
  bool Ended() override { return !IsWindow(Top()) || !IsWindowVisible(Top()); }
  int Result() override {
    const auto found = m_commands.find(Top());
    return found != m_commands.end() ? found->second : 0;
  }
  bool SystemMenuOpened() override { return m_menuOpened; }
  std::optional<std::pair<std::string, bool>> MenuEntry(int command) override {
    const auto found = m_menu.find(command);
    if (found == m_menu.end()) return std::nullopt;
    return found->second;
  }

 private:
  HWND Top() const { return m_windows.back(); }

  // An action begins: the menu it opens is watched for.
  void Begin() {
    m_menuOpened = false;
    if (m_menuTimer != 0) KillTimer(nullptr, m_menuTimer);
    m_menuTimer = SetTimer(nullptr, 0, 10, &WatchMenu);
  }

  // `key` as a system key, with Alt or without (F10 is one either way): the system turns them
  // into its commands (SC_KEYMENU, SC_CLOSE) for the window, and Shift+F10 into WM_CONTEXTMENU.
  void PressSystemKey(HWND focus, WPARAM key, bool alt = true) {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), 0));
    const LPARAM context = alt ? (1LL << 29) : 0;
    const auto press = [&] {
      PostMessageW(focus, WM_SYSKEYDOWN, key, 1 | (scan << 16) | context);
      PostMessageW(focus, WM_SYSKEYUP, key,
                   static_cast<LPARAM>(1 | (scan << 16) | context | (1LL << 30) | (1LL << 31)));
      PumpMessages(Top());
    };
    if (alt) {
      WithKeysDown({VK_MENU}, press);
    } else {
      press();
    }
  }

  void Record(const MSG& message) {
    if (message.message == WM_COMMAND && HIWORD(message.wParam) == 0) {
      m_commands[message.hwnd] = LOWORD(message.wParam);
    } else if (message.message == WM_CLOSE ||
               (message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0) == SC_CLOSE)) {
      m_commands[message.hwnd] = IDCANCEL;
    }
  }

  static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && g_driver != nullptr) {
      const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
      g_driver->Record(MSG{sent.hwnd, sent.message, sent.wParam, sent.lParam, 0, {}});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static LRESULT CALLBACK Posted(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE && g_driver != nullptr) {
      g_driver->Record(*reinterpret_cast<const MSG*>(lParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  struct OwnedSearch {
    HWND owner = nullptr;
    HWND found = nullptr;
  };

  // A dialog (not a menu) that the owner owns, shown.
  static BOOL CALLBACK MatchOwned(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<OwnedSearch*>(lParam);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (GetWindow(window, GW_OWNER) != search.owner || !IsWindowVisible(window) ||
        lstrcmpW(className, L"#32770") != 0) {
      return TRUE;
    }
    search.found = window;
    return FALSE;
  }

  static BOOL CALLBACK MatchMenu(HWND window, LPARAM lParam) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (lstrcmpW(className, L"#32768") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = window;
    return FALSE;
  }

  // The next dialog the window below owns, once it is shown: its rows run in its modal loop.
  static void CALLBACK Watch(HWND, UINT, UINT_PTR timer, DWORD) {
    if (g_driver == nullptr || !g_driver->m_pendingRows) {
      KillTimer(nullptr, timer);
      return;
    }
    Win32Driver& driver = *g_driver;
    OwnedSearch search{driver.m_pendingOwner, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &MatchOwned, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) return;
    KillTimer(nullptr, timer);
    const auto rows = std::exchange(driver.m_pendingRows, {});
    driver.m_windows.push_back(search.found);
    rows();
    driver.m_windows.pop_back();
    // A dialog the rows leave running is cancelled, as on every harness.
    if (IsWindow(search.found) && IsWindowVisible(search.found)) {
      PostMessageW(search.found, WM_COMMAND, IDCANCEL, 0);
    }
  }

  // The menu an action opens: the system menu (the one with a Close entry) is recorded, then
  // closed, and the pending choice sent as the system sends a choice, WM_SYSCOMMAND; any other
  // menu (a field's own) is closed.
  static void CALLBACK WatchMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    if (g_driver == nullptr) return;
    Win32Driver& driver = *g_driver;
    HWND shown = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &MatchMenu, reinterpret_cast<LPARAM>(&shown));
    if (shown == nullptr) return;
    KillTimer(nullptr, timer);
    driver.m_menuTimer = 0;
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(shown, MN_GETHMENU, 0, 0));
    const int choice = std::exchange(driver.m_choice, 0);
    if (menu == nullptr || GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) == static_cast<UINT>(-1)) {
      EndMenu();
      return;
    }
    driver.m_menuOpened = true;
    driver.m_menu.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      const auto command = static_cast<int>(GetMenuItemID(menu, i));
      const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
      driver.m_menu[command] = {Utf8(MenuText(menu, i)), (state & (MF_GRAYED | MF_DISABLED)) == 0};
    }
    EndMenu();
    if (choice != 0) PostMessageW(driver.Top(), WM_SYSCOMMAND, static_cast<WPARAM>(choice), 0);
  }

  std::vector<HWND> m_windows;
  HWND m_pendingOwner = nullptr;
  std::function<void()> m_pendingRows;
  int m_choice = 0;
  bool m_menuOpened = false;
  std::map<int, std::pair<std::string, bool>> m_menu;
  std::map<HWND, int> m_commands;
  UINT_PTR m_menuTimer = 0;
  HHOOK m_sentHook = nullptr;
  HHOOK m_postedHook = nullptr;
};

const bool kRegistered = [] {
  RegisterBehaviourTables(VARNODEL_BEHAVIOUR_DIR, VARNODEL_RESOURCE_HEADER, "win32",
                          [] { return std::make_unique<Win32Driver>(); });
  return true;
}();

}  // namespace
