/*
 * Pins down the standard system menu: its commands, their order and texts, and which of them a
 * window in a given state can use. Both tests walk StandardSystemMenuEntries(), so the order
 * checked by the first is the order in which the second reads its expected flags.
 */
#include "platform/system_menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(StandardSystemMenuTest, EntriesInOrderWithTheirTextsFromTheStringTable) {
  std::vector<UINT> commands;
  std::vector<std::string> texts;
  for (const StandardSystemMenuEntry& entry : StandardSystemMenuEntries()) {
    commands.push_back(entry.command);
    texts.emplace_back(StandardSystemMenuText(entry));
  }
  EXPECT_EQ(commands,
            (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}));
  // The & marks the access key and the tab sets off the shortcut text, as in Win32 menu strings.
  EXPECT_EQ(texts, (std::vector<std::string>{"元のサイズに戻す(&R)", "移動(&M)", "サイズ変更(&S)",
                                             "最小化(&N)", "最大化(&X)", "閉じる(&C)\tAlt+F4"}));
}

struct EnabledCase {
  const char* name;
  DWORD style;
  bool minimized;
  bool maximized;
  std::vector<bool> enabled;  // Restore, Move, Size, Minimise, Maximise, Close
};

void PrintTo(const EnabledCase& c, std::ostream* os) { *os << c.name; }

class StandardSystemMenuEnabledTest : public testing::TestWithParam<EnabledCase> {};

TEST_P(StandardSystemMenuEnabledTest, FollowsTheWindowsState) {
  const EnabledCase& c = GetParam();
  std::vector<bool> enabled;
  for (const StandardSystemMenuEntry& entry : StandardSystemMenuEntries()) {
    enabled.push_back(
        StandardSystemMenuEntryEnabled(entry.command, c.style, c.minimized, c.maximized));
  }
  EXPECT_EQ(enabled, c.enabled);
}

// No WS_THICKFRAME here, so Size is expected disabled even in the normal state.
constexpr DWORD kBoxes = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Restore needs a minimised or maximised window, Move a normal one. With both boxes a minimised
// window can still be maximised and a maximised one minimised; without them neither is offered.
INSTANTIATE_TEST_SUITE_P(
    States, StandardSystemMenuEnabledTest,
    testing::Values(
        EnabledCase{
            "NormalWithBothBoxes", kBoxes, false, false, {false, true, false, true, true, true}},
        EnabledCase{"NormalWithoutBoxes",
                    WS_SYSMENU,
                    false,
                    false,
                    {false, true, false, false, false, true}},
        EnabledCase{"Minimised", kBoxes, true, false, {true, false, false, false, true, true}},
        EnabledCase{"Maximised", kBoxes, false, true, {true, false, false, true, false, true}}),
    testing::PrintToStringParamName());

}  // namespace
