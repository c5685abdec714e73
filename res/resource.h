#pragma once

// The application's own resource and control numbers, shared by the dialogs, their templates
// and the core. The system's and the framework's (IDOK, IDCANCEL, ID_HELP, IDC_STATIC) come
// with platform/win_vocabulary.h.

// Dialog templates.
#define IDD_ABOUT_BOX 100
#define IDD_CALCULATOR 102
#define IDD_PLANNER 104

// Strings.
#define IDS_ABOUT_MENU 101
#define IDS_PLANNER_MENU 105

// Icons.
#define IDI_APP 128

// Edit fields of the calculator.
#define IDC_NUMERATOR 1000
#define IDC_DENOMINATOR 1001
#define IDC_REPETITIONS 1002
#define IDC_WIN_PERCENT 1003

// Controls of the planner: its fields, the texts it computes, the curve, and the cells of its
// two milestone tables (row by row: a target's percentage, draws, whole draws and their cost;
// a multiple of the denominator's draws and the chance there).
#define IDC_PLAN_WINS 1010
#define IDC_PLAN_DRAWS 1011
#define IDC_PLAN_PITY 1012
#define IDC_PLAN_COST 1013
#define IDC_PLAN_CHANCE 1020
#define IDC_PLAN_PERCENT 1021
#define IDC_PLAN_DRAWS_COST 1022
#define IDC_PLAN_EXPECTED_DRAWS 1023
#define IDC_PLAN_EXPECTED_COST 1024
#define IDC_PLAN_CURVE 1030
#define IDC_PLAN_TARGET_FIRST 1100
#define IDC_PLAN_MULTIPLE_FIRST 1200

// System-menu commands of the About and the planner entries (the low four bits are free for
// the system).
#define ID_SYS_ABOUT 0x0010
#define ID_SYS_PLANNER 0x0040
