#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/headless/headless.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "tests/contract/control_state_contract.h"
#include "tests/contract/window_text_cases.h"

// The contract of a window's text on the headless backend: CP932 bytes through GetWindowText and
// SetWindowText over the UTF-16 a field holds.

namespace {

using headless::RunningDialog;

// Runs a bare calculator dialog with `step`.
void RunDialog(CDialog& dialog, std::function<void(RunningDialog&)> step) {
  headless::Reset();
  headless::OnNextDialog(std::move(step));
  dialog.DoModal();
}

class HeadlessGetWindowTextTest : public testing::TestWithParam<WindowTextReadCase> {};

TEST_P(HeadlessGetWindowTextTest, CopiesCp932BytesUpToTheLimit) {
  const WindowTextReadCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunDialog(dialog, [&](RunningDialog& running) {
    running.SetShown(IDC_NUMERATOR, c.fieldText);
    ExpectReadAsTheCaseSays(*dialog.GetDlgItem(IDC_NUMERATOR), c);
  });
}

INSTANTIATE_TEST_SUITE_P(Contract, HeadlessGetWindowTextTest,
                         testing::ValuesIn(WindowTextReadCases()),
                         [](const auto& row) { return std::string(row.param.name); });

class HeadlessSetWindowTextTest : public testing::TestWithParam<WindowTextWriteCase> {};

TEST_P(HeadlessSetWindowTextTest, ReplacesTheWholeTextWithTheDecodedBytes) {
  const WindowTextWriteCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunDialog(dialog, [&](RunningDialog& running) {
    running.SetShown(IDC_WIN_PERCENT, u"old text");
    dialog.GetDlgItem(IDC_WIN_PERCENT)->SetWindowText(c.cp932);
    EXPECT_EQ(running.Shown(IDC_WIN_PERCENT), c.shown);
  });
}

INSTANTIATE_TEST_SUITE_P(Contract, HeadlessSetWindowTextTest,
                         testing::ValuesIn(WindowTextWriteCases()),
                         [](const auto& row) { return std::string(row.param.name); });

// A control's state: the contract, and a click on the check box turns it over.
TEST(HeadlessControlStateTest, KeepsTheContractAndAClickTurnsTheBoxOver) {
  CDialog dialog(IDD_PLANNER);
  RunDialog(dialog, [&](RunningDialog& running) {
    ExpectControlStatesAsTheContractSays(dialog);
    EXPECT_EQ(running.State(IDC_PLAN_GUARANTEED), static_cast<int>(BST_CHECKED));
    running.Click(IDC_PLAN_GUARANTEED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PLAN_GUARANTEED), BST_UNCHECKED);
  });
}

}  // namespace
