#pragma once

#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

// Gives the controls of the dialog `dialog`, made from `dialogTemplate`, the accessible names
// and descriptions of the template's accessible texts: a screen reader asking a control for
// its accessible object (WM_GETOBJECT) gets the system's own object for that control with the
// name and description replaced. Controls without an entry keep what the system tells of
// them. The DLLs that answer are loaded on the first question (LoadAccessibilityDlls).
void ApplyAccessibleTexts(HWND dialog, const DialogTemplate& dialogTemplate);
