/*
 * Opens real dialogs on Qt and drives their system menus by key, mouse and message, then checks
 * the entries shown, the WM_SYSCOMMAND messages that arrive and the state the window ends in. The
 * steps of a test run inside the dialog's modal loop through RunModal. What a menu is to do is
 * scheduled with WhenPopupOpens before the input that opens it, because the steps wait for the
 * next pop-up. SysMenuDlg records each command in variables that outlive the loop, so most results
 * are compared after RunModal has returned. The last tests cover string loading and a dialog owned
 * by another.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/qt/qt_access.h"
#include "platform/win_app.h"
#include "platform/win_string.h"
#include "res/resource.h"
#include "tests/platform/qt_test_support.h"

// A dialog's own system menu: the standard entries, what the dialog appends, how it opens
// and what a choice does; and a dialog owned by another one.

namespace {

// One menu entry as plain values, so that whole menus compare with == and a mismatch prints
// readably.
struct MenuLine {
  QString text;
  UINT command;
  bool enabled;

  friend bool operator==(const MenuLine&, const MenuLine&) = default;
  friend void PrintTo(const MenuLine& line, std::ostream* os) {
    *os << "{" << line.text.toStdString() << ", " << line.command << ", " << line.enabled << "}";
  }
};

// Reads the entries in menu order. The command id comes from the action's data, where the layer
// keeps it.
std::vector<MenuLine> Lines(const QMenu& menu) {
  std::vector<MenuLine> lines;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      // Separators get one fixed form, so neither their text nor their state can affect a
      // comparison.
      lines.push_back({"-", 0, false});
    } else {
      lines.push_back({action->text(), action->data().toUInt(), action->isEnabled()});
    }
  }
  return lines;
}

// The entries for IDD_CALCULATOR in its normal state: Restore, Size and Maximise are disabled.
// Tests also rely on the positions: index 1 is Move, index 3 is Minimise.
const std::vector<MenuLine> kStandardLines = {
    {"元のサイズに戻す(&R)", SC_RESTORE, false}, {"移動(&M)", SC_MOVE, true},
    {"サイズ変更(&S)", SC_SIZE, false},          {"最小化(&N)", SC_MINIMIZE, true},
    {"最大化(&X)", SC_MAXIMIZE, false},          {"-", 0, false},
    {"閉じる(&C)\tAlt+F4", SC_CLOSE, true},
};

// A dialog that records the system commands it receives and passes them on.
class SysMenuDlg : public CDialog {
 public:
  explicit SysMenuDlg(UINT nIDTemplate) : CDialog(nIDTemplate) {}

  // `commands` and `points` grow together: the same index in both belongs to one message.
  std::vector<UINT> commands;
  std::vector<LPARAM> points;
  static const MessageMap kMessageMap;

 protected:
  void OnSysCommand(UINT nID, LPARAM lParam) {
    // Recorded before the base class acts, so the order of arrival holds even if handling one
    // command leads to another.
    commands.push_back(nID);
    points.push_back(lParam);
    CDialog::OnSysCommand(nID, lParam);
  }
  const MessageMap* GetMessageMap() const override { return &kMessageMap; }

 private:
  static const MessageMapEntry kMessageEntries[];
};

constexpr MessageMapEntry SysMenuDlg::kMessageEntries[] = {
    {WM_SYSCOMMAND, 0, 0, Handler<&SysMenuDlg::OnSysCommand>},
};
// The first member links to CDialog's map, so this class lists just the message it adds a handler
// for.
constexpr MessageMap SysMenuDlg::kMessageMap = {&CDialog::kMessageMap, SysMenuDlg::kMessageEntries};

TEST(SystemMenuTest, StandardEntriesEnabledWhereTheWindowCanDoThem) {
  SysMenuDlg dialog(IDD_CALCULATOR);
  std::vector<MenuLine> shown;
  RunModal(dialog, [&](QWidget&) {
    // Must be scheduled before the key press, which opens the menu these steps wait for.
    WhenPopupOpens([&](QMenu& menu) {
      shown = Lines(menu);
      // Closed without a choice, so SC_KEYMENU from Alt+Space itself stays the only command
      // recorded.
      menu.close();
    });
    PressKey(Qt::Key_Space, Qt::AltModifier);
  });
  EXPECT_EQ(shown, kStandardLines);
  EXPECT_EQ(dialog.commands, std::vector<UINT>{SC_KEYMENU}) << "Alt+Space is a system command";
}

TEST(SystemMenuTest, AppendedEntriesFollowTheStandardOnes) {
  SysMenuDlg dialog(IDD_ABOUT_BOX);
  RunModal(dialog, [&](QWidget&) {
    CMenu* menu = dialog.GetSystemMenu(FALSE);
    // A failed ASSERT leaves just this lambda; RunModal then ends the dialog with IDCANCEL, so the
    // test cannot hang in the modal loop.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(dialog.GetSystemMenu(FALSE), menu) << "the same menu each time";
    EXPECT_TRUE(menu->AppendMenu(MF_SEPARATOR));
    // "情報(&I)" in CP932
    EXPECT_TRUE(menu->AppendMenu(MF_STRING, 0x0020, "\x8f\xee\x95\xf1(&I)"));
    // A string entry without text and a pop-up entry are both refused. Neither may leave a line
    // behind: `expected` grows by the separator and one entry.
    EXPECT_FALSE(menu->AppendMenu(MF_STRING, 0x0030, nullptr));
    EXPECT_FALSE(menu->AppendMenu(0x0010 /* a pop-up */, 0x0040, "x"));
    std::vector<MenuLine> expected = kStandardLines;
    expected[3].enabled = false;  // no minimise box
    expected.push_back({"-", 0, false});
    expected.push_back({"情報(&I)", 0x0020, true});
    std::vector<MenuLine> lines = Lines(*QtAccess::Menu(*menu));
    // The menu is read here without having been opened. The states of the seven standard entries
    // are therefore taken over from `expected`, and the comparison covers their texts and
    // commands, and the appended entries in full.
    for (std::size_t i = 0; i < kStandardLines.size(); ++i) lines[i].enabled = expected[i].enabled;
    EXPECT_EQ(lines, expected);
  });
}

TEST(SystemMenuTest, OnlyWindowsWithASystemMenuHaveOne) {
  CDialog dialog(IDD_CALCULATOR);
  EXPECT_EQ(dialog.GetSystemMenu(FALSE), nullptr) << "no window yet";
  RunModal(dialog, [&](QWidget&) {
    EXPECT_NE(dialog.GetSystemMenu(FALSE), nullptr);
    // A control has a window of its own but no system menu.
    EXPECT_EQ(dialog.GetDlgItem(IDC_NUMERATOR)->GetSystemMenu(FALSE), nullptr);
  });
}

TEST(SystemMenuTest, RightClickOnTheBackgroundOpensIt) {
  SysMenuDlg dialog(IDD_CALCULATOR);
  bool opened = false;
  RunModal(dialog, [&](QWidget& window) {
    WhenPopupOpens([&](QMenu& menu) {
      // Counts separators too, so the full standard menu has seven actions.
      opened = menu.actions().size() == static_cast<qsizetype>(kStandardLines.size());
      // Escape dismisses the menu without choosing an entry.
      QTest::keyClick(&menu, Qt::Key_Escape);
    });
    // The click goes to the native window at a point near its corner, so Qt itself finds what lies
    // under it, as for a real click.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
  });
  EXPECT_TRUE(opened);
}

struct MenuKeyCase {
  std::string name;
  // The control that gets the focus before the key is pressed.
  int focus;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // The system menu opens; otherwise the focused field's own menu.
  bool systemMenu;
};

void PrintTo(const MenuKeyCase& c, std::ostream* os) { *os << c.name; }

class MenuKeyTest : public testing::TestWithParam<MenuKeyCase> {};

// Shift+F10 and the Menu key open the context menu of what has the focus: the dialog's
// system menu from a button, a field's own menu from a field; one menu, once.
TEST_P(MenuKeyTest, OpensTheMenuOfTheFocusedControl) {
  const MenuKeyCase& c = GetParam();
  SysMenuDlg dialog(IDD_CALCULATOR);
  int menus = 0;
  bool system = false;
  RunModal(dialog, [&](QWidget& window) {
    // Fetched before the key press: comparing addresses is what tells the system menu from a
    // field's own menu.
    const QMenu* systemMenu = QtAccess::Menu(*dialog.GetSystemMenu(FALSE));
    Control(window, c.focus)->setFocus(Qt::TabFocusReason);
    WhenPopupOpens([&](QMenu& menu) {
      ++menus;
      system = &menu == systemMenu;
      menu.close();
    });
    PressKey(c.key, c.modifiers);
    // The scheduled steps run for one menu only. A second one would still be open after this wait
    // and show up as the active pop-up.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a second menu";
  });
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(system, c.systemMenu);
  // Unlike Alt+Space, these keys do not send SC_KEYMENU, and the menu was closed without a choice.
  EXPECT_TRUE(dialog.commands.empty()) << "a system command without a choice";
}

// Both keys are tried on a button and in a field, since the focus and not the key decides which
// menu opens.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyTest,
    testing::Values(
        MenuKeyCase{"shift_f10_on_button", IDOK, Qt::Key_F10, Qt::ShiftModifier, true},
        MenuKeyCase{"menu_key_on_button", IDOK, Qt::Key_Menu, Qt::NoModifier, true},
        MenuKeyCase{"shift_f10_in_field", IDC_NUMERATOR, Qt::Key_F10, Qt::ShiftModifier, false},
        MenuKeyCase{"menu_key_in_field", IDC_WIN_PERCENT, Qt::Key_Menu, Qt::NoModifier, false}),
    testing::PrintToStringParamName());

TEST(SystemMenuTest, ShiftF10ThenAnEntryArrivesAsWmSysCommand) {
  SysMenuDlg dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget&) {
    // N is the access key of the Minimise entry, "(&N)" in its text.
    WhenPopupOpens([&](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_N); });
    PressKey(Qt::Key_F10, Qt::ShiftModifier);
  });
  EXPECT_EQ(dialog.commands, std::vector<UINT>{SC_MINIMIZE});
}

// A choice from the keyboard arrives with 0, one with the mouse with the pointer's packed
// screen point (which is how SC_MOVE tells a keyboard move from a pointer move).
TEST(SystemMenuTest, AChoiceTellsTheKeyboardFromTheMouse) {
  SysMenuDlg dialog(IDD_CALCULATOR);
  QPoint pointer;
  RunModal(dialog, [&](QWidget&) {
    WhenPopupOpens([&](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_M); });
    // An lParam of -1 stands for a context menu asked for by keyboard, with no pointer position.
    dialog.SendMessage(WM_CONTEXTMENU, 0, -1);
    WhenPopupOpens([&](QMenu& menu) {
      // Index 1 is Move, as in kStandardLines.
      QAction* move = menu.actions()[1];
      const QPoint at = menu.actionGeometry(move).center();
      pointer = menu.mapToGlobal(at);
      // The real pointer is put on the entry as well, so that its position and that of the click
      // agree.
      QCursor::setPos(pointer);
      // A menu that has just opened takes the pointer first, then the click.
      QTest::mouseMove(&menu, at);
      QTest::qWait(50);
      QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, at);
    });
    dialog.SendMessage(WM_CONTEXTMENU, 0, -1);
  });
  // Also guards the indexing below: two commands mean two points.
  ASSERT_EQ(dialog.commands, (std::vector<UINT>{SC_MOVE, SC_MOVE}));
  EXPECT_EQ(dialog.points[0], 0) << "from the keyboard";
  // x is in the low 16 bits and y in the next 16. The point (300, 200) is packed as 200 * 65536 +
  // 300 = 13107500; the mask gives 300 back and the shift gives 200.
  EXPECT_EQ(dialog.points[1] & 0xFFFF, pointer.x()) << "with the mouse";
  EXPECT_EQ((dialog.points[1] >> 16) & 0xFFFF, pointer.y()) << "with the mouse";
}

struct ChoiceCase {
  std::string name;
  Qt::Key accessKey;
  UINT command;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SystemMenuChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(SystemMenuChoiceTest, ArrivesAsWmSysCommand) {
  const ChoiceCase& c = GetParam();
  SysMenuDlg dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget&) {
    WhenPopupOpens([&](QMenu& menu) { QTest::keyClick(&menu, c.accessKey); });
    PressKey(Qt::Key_Space, Qt::AltModifier);
  });
  // Alt+Space arrives first as SC_KEYMENU, then the chosen entry as a command of its own.
  EXPECT_EQ(dialog.commands, (std::vector<UINT>{SC_KEYMENU, c.command}));
}

INSTANTIATE_TEST_SUITE_P(Entries, SystemMenuChoiceTest,
                         testing::Values(ChoiceCase{"move", Qt::Key_M, SC_MOVE},
                                         ChoiceCase{"minimise", Qt::Key_N, SC_MINIMIZE},
                                         ChoiceCase{"close", Qt::Key_C, SC_CLOSE}),
                         testing::PrintToStringParamName());

struct DefaultCase {
  std::string name;
  UINT command;
  // The state expected after the command; `running` is false where the command ends the dialog.
  bool minimised;
  bool running;
};

void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class SystemCommandDefaultTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(SystemCommandDefaultTest, DoesWhatTheCommandSays) {
  const DefaultCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  const INT_PTR result = RunModal(dialog, [&](QWidget& window) {
    // Restore needs a minimised window to start from, otherwise the row would pass without any
    // effect.
    if (c.command == SC_RESTORE) window.showMinimized();
    dialog.SendMessage(WM_SYSCOMMAND, c.command);
    // Qt's view of the window and the layer's own IsIconic have to agree.
    EXPECT_EQ(window.isMinimized(), c.minimised);
    EXPECT_EQ(dialog.IsIconic() != FALSE, c.minimised);
    EXPECT_EQ(window.isVisible(), c.running);
  });
  // Holds for every row: RunModal cancels a dialog that still runs, and SC_CLOSE ends it with the
  // same result. Only `running` tells the two apart.
  EXPECT_EQ(result, IDCANCEL);
}

// Maximise and Size are sent although the frame allows neither; they must leave the window normal
// and visible.
INSTANTIATE_TEST_SUITE_P(Commands, SystemCommandDefaultTest,
                         testing::Values(DefaultCase{"minimise", SC_MINIMIZE, true, true},
                                         DefaultCase{"restore", SC_RESTORE, false, true},
                                         DefaultCase{"maximise_without_box", SC_MAXIMIZE, false,
                                                     true},
                                         DefaultCase{"size_of_a_fixed_frame", SC_SIZE, false, true},
                                         DefaultCase{"move", SC_MOVE, false, true},
                                         DefaultCase{"close", SC_CLOSE, false, false}),
                         testing::PrintToStringParamName());

// Whoever asks (Qt's own title bar on Wayland has the button), a frame without a maximise
// box keeps its normal state and size.
TEST(SystemMenuTest, ADialogWithoutMaximiseBoxDoesNotStayMaximised) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    const QSize size = window.size();
    window.showMaximized();
    // Gives the window time to go through the state change and back before it is checked.
    QTest::qWait(50);
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), size);
    EXPECT_TRUE(window.isVisible());
  });
}

TEST(SystemMenuTest, ADialogWithoutMinimiseBoxIsNotMinimised) {
  CDialog dialog(IDD_ABOUT_BOX);
  RunModal(dialog, [&](QWidget& window) {
    // Sent directly, past the menu, so the command itself has to respect the missing minimise box.
    dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_FALSE(window.isMinimized());
  });
}

TEST(LoadStringTest, LoadsTheStringTableInCp932) {
  CString text;
  EXPECT_TRUE(text.IsEmpty()) << "a string starts empty";
  ASSERT_TRUE(text.LoadString(IDS_ABOUT_MENU));
  EXPECT_FALSE(text.IsEmpty());
  // "バージョン情報 Varnodel(&A)..."
  EXPECT_STREQ(text, "\x83\x6f\x81\x5b\x83\x57\x83\x87\x83\x93\x8f\xee\x95\xf1 Varnodel(&A)...");
  // `text` still holds the menu string here, so finding it empty afterwards shows that a failed
  // load clears it.
  EXPECT_FALSE(text.LoadString(4711));
  EXPECT_TRUE(text.IsEmpty()) << "a string that is not found leaves it empty";
}

TEST(OwnedDialogTest, IsModalOverItsOwnerAndCentredOnIt) {
  CDialog owner(IDD_CALCULATOR);
  // `owned` below is created without naming a parent; the main window set here is the one it must
  // belong to.
  AfxGetApp()->m_pMainWnd = &owner;
  RunModal(owner, [&](QWidget& ownerWindow) {
    Control(ownerWindow, IDC_NUMERATOR)->setFocus(Qt::TabFocusReason);
    QWindow* ownerHandle = ownerWindow.windowHandle();
    // Keys go to the owner's native window and not straight to the field, so Qt's blocking of
    // windows behind a modal one decides whether they arrive.
    QTest::keyClick(ownerHandle, Qt::Key_8);
    ASSERT_EQ(FieldText(ownerWindow, IDC_NUMERATOR), "8") << "keys reach the owner";

    CDialog owned(IDD_ABOUT_BOX);
    const INT_PTR result = RunModal(owned, [&](QWidget& window) {
      EXPECT_EQ(window.parentWidget(), &ownerWindow);
      EXPECT_EQ(QGuiApplication::modalWindow(), window.windowHandle());
      QTest::keyClick(ownerHandle, Qt::Key_9);
      EXPECT_EQ(FieldText(ownerWindow, IDC_NUMERATOR), "8") << "the owner took input";
      const QPoint offset = window.frameGeometry().center() - ownerWindow.frameGeometry().center();
      // One pixel of tolerance, since centring frames of odd and even sizes rounds.
      EXPECT_LE(std::abs(offset.x()), 1);
      EXPECT_LE(std::abs(offset.y()), 1);
      // Return presses the default button, which ends the dialog with IDOK.
      PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(ownerWindow.isVisible());
    QTest::keyClick(ownerHandle, Qt::Key_7);
    // "87" also shows that the 9 typed while the owner was blocked was dropped and not delivered
    // late.
    EXPECT_EQ(FieldText(ownerWindow, IDC_NUMERATOR), "87") << "the owner takes input again";
  });
  // `owner` is a local object; the application must not keep a pointer to it after the test.
  AfxGetApp()->m_pMainWnd = nullptr;
}

}  // namespace
