#pragma once

// The application's own resource and control numbers, shared by the dialogs, their templates
// and the core. The system's and the framework's (IDOK, IDCANCEL, ID_HELP, IDC_STATIC) come
// with platform/win_vocabulary.h.

// Dialog templates.
#define IDD_ABOUT_BOX 100
#define IDD_CALCULATOR 102
#define IDD_PLANNER 104
#define IDD_INFER 106

// Strings.
#define IDS_ABOUT_MENU 101
#define IDS_PLANNER_MENU 105
// The planner's message line: the field it cannot read and what that field takes, then the
// heads of its expectation for several wins.
#define IDS_PLAN_BAD_WINS 140
#define IDS_PLAN_BAD_CHANCE 141
#define IDS_PLAN_BAD_DRAWS 142
#define IDS_PLAN_BAD_TARGET 143
#define IDS_PLAN_BAD_PITY 144
#define IDS_PLAN_BAD_SOFT_PITY 145
#define IDS_PLAN_BAD_SOFT_STEP 146
#define IDS_PLAN_SOFT_PAIR 147
#define IDS_PLAN_BAD_CURRENT 148
#define IDS_PLAN_CURRENT_PAST_PITY 149
#define IDS_PLAN_BAD_FEATURED 150
#define IDS_PLAN_GUARANTEE_ALONE 151
#define IDS_PLAN_BAD_COST 152
#define IDS_PLAN_TOO_LONG 153
#define IDS_PLAN_NOT_A_NUMBER 154
#define IDS_PLAN_WINS_MEAN 155
#define IDS_PLAN_FEATURED_MEAN 156
#define IDS_PLAN_WINS_MEAN_COST 157
#define IDS_PLAN_FIRST_MEAN 158
#define IDS_PLAN_FIRST_MEAN_COST 159
// The curve's legend, and its mark for draws beyond its end.
#define IDS_PLAN_LEGEND_TARGETS 160
#define IDS_PLAN_LEGEND_MULTIPLES 161
#define IDS_PLAN_LEGEND_DRAWS 162
#define IDS_PLAN_BEYOND_CHART 163
#define IDS_INFER_MENU 107
// The problems the 設定判別 dialog names (IDS_INFER_NO_SETTINGS + InferProblem::Kind).
#define IDS_INFER_NO_SETTINGS 108
#define IDS_INFER_BAD_CHANCE 109
#define IDS_INFER_CHANCES_PAST_ONE 110
#define IDS_INFER_BAD_DRAWS 111
#define IDS_INFER_BAD_HITS 112
#define IDS_INFER_HITS_PAST_DRAWS 113
#define IDS_INFER_IMPOSSIBLE 114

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

// Controls of the 設定判別 dialog: the names of the kinds of hit, each setting's name and its
// odds of each kind (row by row), the draws and the hits of each kind; what it computes: each
// setting's posterior and its bar, the most likely setting, a problem with the input, and each
// kind's observed odds with the bounds of its 95 % interval.
#define IDC_INFER_KIND_NAME_FIRST 1300
#define IDC_INFER_SETTING_NAME_FIRST 1310
#define IDC_INFER_ODDS_FIRST 1320
#define IDC_INFER_DRAWS 1340
#define IDC_INFER_HITS_FIRST 1341
#define IDC_INFER_POSTERIOR_FIRST 1350
#define IDC_INFER_BAR_FIRST 1360
#define IDC_INFER_MOST_LIKELY 1370
#define IDC_INFER_MESSAGE 1371
#define IDC_INFER_RATE_FIRST 1380
#define IDC_INFER_LOWER_FIRST 1383
#define IDC_INFER_UPPER_FIRST 1386

// System-menu commands of the About, the planner and the 設定判別 entries (the low four bits
// are free for the system).
#define ID_SYS_ABOUT 0x0010
#define ID_SYS_PLANNER 0x0040
#define ID_SYS_INFER 0x0050
