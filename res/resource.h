#pragma once

// Resource and control numbers shared by the dialogs, their templates and the core.

// Dialog templates.
#define IDD_ABOUT_BOX 100
#define IDD_CALCULATOR 102

// Strings.
#define IDS_ABOUT_MENU 101

// Icons.
#define IDI_APP 128

// Standard command identifiers.
#define IDOK 1
#define IDCANCEL 2

// Edit fields of the calculator.
#define IDC_NUMERATOR 1000
#define IDC_DENOMINATOR 1001
#define IDC_REPETITIONS 1002
#define IDC_WIN_PERCENT 1003

// System-menu command of the About entry (the low four bits are free for the system).
#define ID_SYS_ABOUT 0x0010

// The framework's Help command.
#define ID_HELP 0xE146

// Identifier of controls that are never addressed.
#define IDC_STATIC (-1)
