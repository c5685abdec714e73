#pragma once

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/wnd.h"
#include "res/resource.h"

// The contract of a control's state, as every backend of the layer keeps it: what a control
// holds besides its text goes through backend::ReadControlState and WriteControlState, and
// CWnd::IsDlgButtonChecked and CheckDlgButton ride on them for a check box only. Each backend's
// tests run it on a running dialog of the planner's template, whose controls are one of each
// class: a check box, push buttons, a field and a static.

// Checks the controls of `dialog` (the planner's template, running, its check box clear).
inline void ExpectControlStatesAsTheContractSays(CWnd& dialog) {
  CWnd* box = dialog.GetDlgItem(IDC_PLAN_GUARANTEED);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PLAN_GUARANTEED), BST_UNCHECKED);
  EXPECT_EQ(backend::ReadControlState(box->m_hWnd), static_cast<int>(BST_UNCHECKED));

  // A check box: checked by BST_CHECKED, cleared by anything else, read back both ways.
  const struct {
    UINT written;
    UINT read;
  } checks[] = {{BST_CHECKED, BST_CHECKED}, {BST_UNCHECKED, BST_UNCHECKED},
                {BST_CHECKED, BST_CHECKED}, {2, BST_UNCHECKED}};
  for (const auto& c : checks) {
    SCOPED_TRACE(c.written);
    dialog.CheckDlgButton(IDC_PLAN_GUARANTEED, c.written);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PLAN_GUARANTEED), c.read);
    EXPECT_EQ(backend::ReadControlState(box->m_hWnd), static_cast<int>(c.read));
  }
  backend::WriteControlState(box->m_hWnd, static_cast<int>(BST_CHECKED));
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PLAN_GUARANTEED), BST_CHECKED) << "through the hook";

  // Controls without a state read 0, ignore a write and are no check box to CWnd, which leaves
  // their texts alone.
  for (const int id : {IDOK, IDCANCEL, IDC_PLAN_WINS, IDC_PLAN_MESSAGE}) {
    SCOPED_TRACE(id);
    CWnd* control = dialog.GetDlgItem(id);
    ASSERT_NE(control, nullptr);
    char before[64];
    control->GetWindowText(before, 64);
    backend::WriteControlState(control->m_hWnd, static_cast<int>(BST_CHECKED));
    dialog.CheckDlgButton(id, BST_CHECKED);
    EXPECT_EQ(backend::ReadControlState(control->m_hWnd), 0);
    EXPECT_EQ(dialog.IsDlgButtonChecked(id), BST_UNCHECKED);
    char after[64];
    control->GetWindowText(after, 64);
    EXPECT_STREQ(after, before);
  }

  // No such control: unchecked, and a write does nothing.
  dialog.CheckDlgButton(4242, BST_CHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(4242), BST_UNCHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PLAN_GUARANTEED), BST_CHECKED);
}
