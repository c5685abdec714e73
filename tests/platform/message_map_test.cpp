/*
 * Sends messages to live dialogs and checks which handler takes each one and what comes back.
 * TestApp and MapTestDlg each add a map of their own that links to their base's map, and most of
 * their handlers append a line to the shared g_calls. The tests compare that list with the
 * expected calls, so it shows a missing, extra or misplaced call alike. The fixture empties the
 * list before each test, while the application object lives for the whole process.
 */
#include "platform/message_map.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/qt_access.h"
#include "platform/user_api.h"
#include "platform/win_app.h"
#include "res/resource.h"
#include "tests/platform/qt_test_support.h"

// Messages go through the class's own map first, then its base's; WM_COMMAND that no
// window entry takes goes on to the application's map; the rest gets the default
// processing.

namespace {

constexpr UINT kAppCommand = 0x8001;

std::vector<std::string> g_calls;

class TestApp : public CWinApp {
 public:
  void RecordKey(LPCTSTR key) { SetRegistryKey(key); }

  static const MessageMap kMessageMap;

 protected:
  void OnAppCommand() { g_calls.push_back("app command"); }
  void OnAppHelp() { g_calls.push_back("app help"); }
  const MessageMap* GetMessageMap() const override { return &kMessageMap; }

 private:
  static const MessageMapEntry kMessageEntries[];
};

// The initialiser of a static member is in the scope of its class, which lets the entries name
// protected handlers.
constexpr MessageMapEntry TestApp::kMessageEntries[] = {
    {WM_COMMAND, CN_COMMAND, kAppCommand, Handler<&TestApp::OnAppCommand>},
    {WM_COMMAND, CN_COMMAND, ID_HELP, Handler<&TestApp::OnAppHelp>},
};
// The first member links to the base's map, where the search goes on when none of this class's
// entries match.
constexpr MessageMap TestApp::kMessageMap = {&CWinApp::kMessageMap, TestApp::kMessageEntries};

// Constructing this global is enough to make it the application that AfxGetApp returns; unclaimed
// commands end up in its map.
TestApp g_app;

// A dialog that takes IDOK and WM_SYSCOMMAND itself and leaves IDCANCEL to its base.
class MapTestDlg : public CDialog {
 public:
  MapTestDlg() : CDialog(IDD_CALCULATOR) {}

  static const MessageMap kMessageMap;

 protected:
  void OnEnter() { g_calls.push_back("dialog IDOK"); }
  // Recording the command and then calling the base keeps the default effect; without that call
  // SC_MINIMIZE would be logged but the window would stay as it is.
  void OnSysCommand(UINT nID, LPARAM lParam) {
    g_calls.push_back("dialog syscommand " + std::to_string(nID));
    CDialog::OnSysCommand(nID, lParam);
  }
  HCURSOR OnQueryDragIcon() { return LoadIcon(IDI_APP); }
  const MessageMap* GetMessageMap() const override { return &kMessageMap; }

 private:
  static const MessageMapEntry kMessageEntries[];
};

constexpr MessageMapEntry MapTestDlg::kMessageEntries[] = {
    {WM_COMMAND, BN_CLICKED, IDOK, Handler<&MapTestDlg::OnEnter>},
    {WM_SYSCOMMAND, 0, 0, Handler<&MapTestDlg::OnSysCommand>},
    {WM_QUERYDRAGICON, 0, 0, Handler<&MapTestDlg::OnQueryDragIcon>},
};
constexpr MessageMap MapTestDlg::kMessageMap = {&CDialog::kMessageMap, MapTestDlg::kMessageEntries};

class MessageMapTest : public testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};

// OnEnter does not end the dialog, so the window is still visible after IDOK. RunModal then
// cancels it, which is why the result is IDCANCEL.
TEST_F(MessageMapTest, OwnEntryComesBeforeTheBaseEntry) {
  MapTestDlg dialog;
  bool stillOpen = false;
  const INT_PTR result = RunModal(dialog, [&](QWidget& window) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    stillOpen = window.isVisible();
  });
  EXPECT_EQ(g_calls, std::vector<std::string>{"dialog IDOK"});
  EXPECT_TRUE(stillOpen) << "IDOK reached the base's OnOK";
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(MessageMapTest, BaseEntryHandlesWhatTheClassLeaves) {
  CDialog plain(IDD_CALCULATOR);
  EXPECT_EQ(
      RunModal(plain,
               [&](QWidget&) { plain.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)); }),
      IDOK);
  MapTestDlg dialog;
  EXPECT_EQ(RunModal(dialog,
                     [&](QWidget&) {
                       // MapTestDlg has no entry for IDCANCEL, so CDialog's takes it. SendMessage
                       // returns to the lambda even though the dialog has been ended, hence the
                       // one recorded line.
                       dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
                       g_calls.push_back("after cancel");
                     }),
            IDCANCEL);
  EXPECT_EQ(g_calls, std::vector<std::string>{"after cancel"});
}

TEST_F(MessageMapTest, CommandsNoWindowTakesGoToTheApplication) {
  MapTestDlg dialog;
  RunModal(dialog, [&](QWidget&) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kAppCommand, CN_COMMAND));
    // The key reaches the application as the ID_HELP command, which no entry of the dialog claims.
    PressKey(Qt::Key_F1);
  });
  EXPECT_EQ(g_calls, (std::vector<std::string>{"app command", "app help"}));
}

TEST_F(MessageMapTest, UnhandledMessagesGetTheDefaultProcessing) {
  MapTestDlg dialog;
  RunModal(dialog, [&](QWidget& window) {
    const HICON icon = LoadIcon(IDI_APP);
    // The window starts without an icon of its own, so the first call has none to return.
    EXPECT_EQ(dialog.SetIcon(icon, TRUE), nullptr);
    EXPECT_EQ(dialog.SetIcon(icon, TRUE), icon) << "WM_SETICON returns the icon it replaces";
    EXPECT_FALSE(window.windowIcon().isNull());
    // The handler passes the command on to the base, which minimises the window.
    dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(dialog.IsIconic());
  });
  EXPECT_EQ(g_calls, std::vector<std::string>{"dialog syscommand " + std::to_string(SC_MINIMIZE)});
}

TEST_F(MessageMapTest, HandlerResultIsTheMessageResult) {
  MapTestDlg dialog;
  RunModal(dialog, [&](QWidget&) {
    EXPECT_EQ(dialog.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(LoadIcon(IDI_APP)));
  });
  // CDialog alone leaves WM_QUERYDRAGICON to the default processing, which answers 0.
  CDialog plain(IDD_CALCULATOR);
  RunModal(plain, [&](QWidget&) { EXPECT_EQ(plain.SendMessage(WM_QUERYDRAGICON), 0); });
}

// The test needs the key to be still unset on the shared g_app, so no other test may record one
// before it. The CP932 bytes must come back unconverted.
TEST(WinAppTest, SetRegistryKeyOnlyRecordsTheName) {
  EXPECT_EQ(AfxGetApp(), &g_app);
  EXPECT_STREQ(g_app.m_pszRegistryKey, "");
  // "会社" in CP932
  g_app.RecordKey("\x89\xef\x8e\xd0");
  EXPECT_STREQ(g_app.m_pszRegistryKey, "\x89\xef\x8e\xd0");
}

// The structure is two 4-byte fields, so dwSize must be 8; a size of 4 is refused.
TEST(WinAppTest, CommonControlsTakeTheStructureOfTheirSize) {
  INITCOMMONCONTROLSEX initCtrls;
  initCtrls.dwSize = sizeof(initCtrls);
  initCtrls.dwICC = ICC_WIN95_CLASSES;
  EXPECT_EQ(sizeof(initCtrls), 8u);
  EXPECT_TRUE(InitCommonControlsEx(&initCtrls));
  initCtrls.dwSize = 4;
  EXPECT_FALSE(InitCommonControlsEx(&initCtrls));
}

}  // namespace
