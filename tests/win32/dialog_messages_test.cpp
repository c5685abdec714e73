#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_map.h"
#include "platform/win_app.h"
#include "res/resource.h"
#include "tests/win32/win32_test_support.h"

// Real window messages reach the message maps: the dialog manager's Enter and Escape, the
// caption's commands, WM_CLOSE; what no entry handles gets the dialog manager's default. A
// dialog ends with EndDialog's code, or as a cancel when its window is destroyed under it.

namespace {

// A dialog of the calculator's template with entries of its own: "enter" (IDOK), Cancel and the
// system commands are recorded; Cancel and system commands then get the base's processing.
class RecordingDialog : public CDialog {
 public:
  RecordingDialog() : CDialog(IDD_CALCULATOR) {}

  static const MessageMap kMessageMap;

  int m_enterPresses = 0;
  int m_cancels = 0;
  std::vector<UINT> m_sysCommands;

 protected:
  const MessageMap* GetMessageMap() const override { return &kMessageMap; }

  void OnEnter() { ++m_enterPresses; }

  void OnCancelCommand() {
    ++m_cancels;
    CDialog::OnCancel();
  }

  void OnSysCommand(UINT nID, LPARAM lParam) {
    m_sysCommands.push_back(nID & 0xFFF0);
    CDialog::OnSysCommand(nID, lParam);
  }

 private:
  static const MessageMapEntry kMessageEntries[];
};

constexpr MessageMapEntry RecordingDialog::kMessageEntries[] = {
    {WM_COMMAND, BN_CLICKED, IDOK, Handler<&RecordingDialog::OnEnter>},
    {WM_COMMAND, BN_CLICKED, IDCANCEL, Handler<&RecordingDialog::OnCancelCommand>},
    {WM_SYSCOMMAND, 0, 0, Handler<&RecordingDialog::OnSysCommand>},
};

constexpr MessageMap RecordingDialog::kMessageMap = {&CDialog::kMessageMap, kMessageEntries};

struct MessageCase {
  std::string name;
  // What happens to the running dialog's window.
  std::function<void(HWND window)> act;
  int enterPresses;
  std::vector<UINT> sysCommands;
  bool ends;
};

// Whether the case's dialog ended through its Cancel entry (every case that ends does).
int CancelsOf(const MessageCase& c) { return c.ends ? 1 : 0; }

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class DialogMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(DialogMessageTest, ReachesTheMapOrTheDefault) {
  const MessageCase& c = GetParam();
  RecordingDialog dialog;
  bool ended = false;
  const INT_PTR result = RunModal(dialog, [&](HWND window) {
    c.act(window);
    PumpMessages(window);
    // An ended dialog is hidden at once and destroyed when its modal loop returns.
    ended = !IsWindow(window) || !IsWindowVisible(window);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(ended, c.ends);
  EXPECT_EQ(dialog.m_enterPresses, c.enterPresses);
  EXPECT_EQ(dialog.m_sysCommands, c.sysCommands);
  EXPECT_EQ(dialog.m_cancels, CancelsOf(c));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(dialog.GetDlgItem(IDC_NUMERATOR), nullptr) << "controls outlive the window";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogMessageTest,
    testing::Values(
        MessageCase{"enter_in_a_field_is_the_default_button",
                    [](HWND w) { PressKey(w, Control(w, IDC_REPETITIONS), VK_RETURN); },
                    1,
                    {},
                    false},
        MessageCase{"click_on_enter",
                    [](HWND w) { SendMessageW(Control(w, IDOK), BM_CLICK, 0, 0); },
                    1,
                    {},
                    false},
        MessageCase{"escape_cancels",
                    [](HWND w) { PressKey(w, Control(w, IDC_NUMERATOR), VK_ESCAPE); },
                    0,
                    {},
                    true},
        MessageCase{
            "close_message_cancels", [](HWND w) { PostMessageW(w, WM_CLOSE, 0, 0); }, 0, {}, true},
        MessageCase{"caption_close_goes_through_the_map_then_cancels",
                    [](HWND w) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); },
                    0,
                    {SC_CLOSE},
                    true},
        MessageCase{"window_destroyed_from_outside_cancels",
                    [](HWND w) { DestroyWindow(w); },
                    0,
                    {},
                    true}),
    testing::PrintToStringParamName());

// Ends itself in OnInitDialog with a code of its own.
class EndingDialog : public CDialog {
 public:
  EndingDialog() : CDialog(IDD_ABOUT_BOX) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    EndDialog(7);
    return TRUE;
  }
};

TEST(DialogMessageTest, EndDialogCodeIsWhatDoModalReturns) {
  EndingDialog dialog;
  EXPECT_EQ(dialog.DoModal(), 7);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// The application's main window owns a dialog that has no parent of its own: the owner takes
// no input while it runs, and takes it again however the dialog ends.
// How the owned dialog of the test below ends.
enum class OwnedEnd { kCancelled, kDestroyed };

TEST(DialogMessageTest, OwnerIsDisabledWhileAnOwnedDialogRunsAndEnabledAfter) {
  CWinApp app;
  for (const OwnedEnd end : {OwnedEnd::kCancelled, OwnedEnd::kDestroyed}) {
    SCOPED_TRACE(end == OwnedEnd::kDestroyed ? "destroyed from outside" : "cancelled");
    CDialog mainWindow(IDD_CALCULATOR);
    app.m_pMainWnd = &mainWindow;
    RunModal(mainWindow, [&](HWND owner) {
      bool ownerDisabled = false;
      WhenOwnedDialogOpens(owner, [&](HWND about) {
        ownerDisabled = IsWindowEnabled(owner) == FALSE;
        if (end == OwnedEnd::kDestroyed) {
          DestroyWindow(about);
        } else {
          PostMessageW(about, WM_COMMAND, IDCANCEL, 0);
        }
      });
      CDialog about(IDD_ABOUT_BOX);
      EXPECT_EQ(about.DoModal(), IDCANCEL);
      EXPECT_TRUE(ownerDisabled);
      EXPECT_TRUE(IsWindowEnabled(owner));
    });
    app.m_pMainWnd = nullptr;
  }
}

// The owner's window destroyed from outside while a dialog runs over it: both end as cancels,
// the one over it first.
TEST(DialogMessageTest, OwnerDestroyedEndsTheDialogsOverItToo) {
  CWinApp app;
  RecordingDialog mainWindow;
  app.m_pMainWnd = &mainWindow;
  INT_PTR aboutResult = 0;
  const INT_PTR mainResult = RunModal(mainWindow, [&](HWND owner) {
    WhenOwnedDialogOpens(owner, [owner](HWND) { DestroyWindow(owner); });
    CDialog about(IDD_ABOUT_BOX);
    aboutResult = about.DoModal();
    EXPECT_EQ(about.m_hWnd, nullptr);
  });
  app.m_pMainWnd = nullptr;
  EXPECT_EQ(aboutResult, IDCANCEL);
  EXPECT_EQ(mainResult, IDCANCEL);
  EXPECT_EQ(mainWindow.m_cancels, 1);
  EXPECT_EQ(mainWindow.m_hWnd, nullptr);
}

}  // namespace
