#pragma once

// The application's own resource and control numbers, shared by the dialogs, their templates
// and the core. The system's and the framework's (IDOK, IDCANCEL, ID_HELP, IDC_STATIC) come
// with platform/win_vocabulary.h.

// Dialog templates.
#define IDD_ABOUT_BOX 100
#define IDD_CALCULATOR 102

// Strings.
#define IDS_ABOUT_MENU 101

// Icons.
#define IDI_APP 128

// Edit fields of the calculator.
#define IDC_NUMERATOR 1000
#define IDC_DENOMINATOR 1001
#define IDC_REPETITIONS 1002
#define IDC_WIN_PERCENT 1003

// System-menu command of the About entry (the low four bits are free for the system).
#define ID_SYS_ABOUT 0x0010
