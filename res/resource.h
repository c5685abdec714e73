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
// The planner's message line: the field it cannot read and what that field takes, then the
// heads of its expectation for several wins.
#define IDS_PLAN_BAD_WINS 110
#define IDS_PLAN_BAD_CHANCE 111
#define IDS_PLAN_BAD_DRAWS 112
#define IDS_PLAN_BAD_TARGET 113
#define IDS_PLAN_BAD_PITY 114
#define IDS_PLAN_BAD_SOFT_PITY 115
#define IDS_PLAN_BAD_SOFT_STEP 116
#define IDS_PLAN_SOFT_PAIR 117
#define IDS_PLAN_BAD_CURRENT 118
#define IDS_PLAN_CURRENT_PAST_PITY 119
#define IDS_PLAN_BAD_FEATURED 120
#define IDS_PLAN_GUARANTEE_ALONE 121
#define IDS_PLAN_BAD_COST 122
#define IDS_PLAN_TOO_LONG 123
#define IDS_PLAN_NOT_A_NUMBER 124
#define IDS_PLAN_WINS_MEAN 125
#define IDS_PLAN_FEATURED_MEAN 126
#define IDS_PLAN_WINS_MEAN_COST 127
#define IDS_PLAN_FIRST_MEAN 130
#define IDS_PLAN_FIRST_MEAN_COST 131
// The curve's legend, and its mark for draws beyond its end.
#define IDS_PLAN_LEGEND_TARGETS 132
#define IDS_PLAN_LEGEND_MULTIPLES 133
#define IDS_PLAN_LEGEND_DRAWS 134
#define IDS_PLAN_BEYOND_CHART 135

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
#define IDC_PLAN_NUMERATOR 1014
#define IDC_PLAN_DENOMINATOR 1015
#define IDC_PLAN_TARGET 1016
#define IDC_PLAN_SOFT_PITY 1017
#define IDC_PLAN_SOFT_STEP 1018
#define IDC_PLAN_CURRENT 1019
#define IDC_PLAN_FEATURED 1040
#define IDC_PLAN_GUARANTEED 1041
#define IDC_PLAN_CHANCE 1020
#define IDC_PLAN_PERCENT 1021
#define IDC_PLAN_DRAWS_COST 1022
#define IDC_PLAN_EXPECTED_DRAWS 1023
#define IDC_PLAN_EXPECTED_COST 1024
#define IDC_PLAN_TARGET_DRAWS 1025
#define IDC_PLAN_TARGET_COST 1026
#define IDC_PLAN_EXPECTED_DRAWS_HEAD 1027
#define IDC_PLAN_EXPECTED_COST_HEAD 1028
#define IDC_PLAN_MESSAGE 1029
#define IDC_PLAN_CURVE 1030
#define IDC_PLAN_TARGET_FIRST 1100
#define IDC_PLAN_MULTIPLE_FIRST 1200

// System-menu commands of the About and the planner entries (the low four bits are free for
// the system).
#define ID_SYS_ABOUT 0x0010
#define ID_SYS_PLANNER 0x0040
