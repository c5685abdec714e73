/*
 * Describes the program's four dialogs and its messages as compile-time constants, so nothing here
 * runs or changes at run time. For each dialog an item array lists the controls, and a
 * DialogTemplate binds it to a caption, size, style and font; all but the about box add an array
 * of screen-reader texts, whose rows find their controls by the same ids. The planner's items are
 * the exception to plain lists: a lambda joins hand-written items with generated table cells. Each
 * item array must be defined before its template, and the templates before kDialogTemplates, which
 * takes their addresses. Item order matters, because it is the tab order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"
#include "res/plan_terms.h"
#include "res/resource.h"

// The program's dialog templates and string table, language Japanese.

// Character sets a template font names.
inline constexpr int kDefaultCharset = 1;
// The value Windows calls SHIFTJIS_CHARSET. The calculator, planner and 設定判別 templates pair it
// with the face "ＭＳ Ｐ明朝", while the about box names "MS UI Gothic" with the default set. The
// character set takes part in font matching beside the face name: when the named face is not
// installed, it steers GDI towards a substitute that covers Japanese, which the labels need. The
// three dialogs should keep the same face, size, weight and character set, since dialog units are
// derived from the font and their coordinates were laid out for it.
inline constexpr int kShiftJisCharset = 128;

// IDD_CALCULATOR: the calculator. Template order is tab order: "enter" first.
inline constexpr DialogItemTemplate kCalculatorItems[] = {
    {ControlClass::kButton, IDOK, "enter", 0, 89, 103, 50, 16,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {ControlClass::kStatic, IDC_STATIC, "当選確率の計算", 0, 7, 4, 132, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER},
    {ControlClass::kStatic, IDC_STATIC, "1回の確率", 0, 7, 28, 39, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_NUMERATOR, "", 0, 57, 28, 25, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_DENOMINATOR, "", 0, 107, 28, 31, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "／", 0, 89, 28, 9, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "繰返し回数", 0, 7, 52, 36, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_REPETITIONS, "", 0, 64, 52, 46, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "当選確率", 0, 7, 79, 31, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_WIN_PERCENT, "", 0, 63, 79, 40, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    // "分子" over the numerator field and "分母" over the denominator field, seven
    // ideographic spaces apart.
    {ControlClass::kStatic, IDC_STATIC, "分子\u3000\u3000\u3000\u3000\u3000\u3000\u3000分母", 0, 58,
     17, 81, 8, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "％", 0, 106, 79, 8, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
};

// What a screen reader tells of the calculator's controls. The caption line "分子 … 分母" stands
// over both probability fields, so each of them is labelled by its own half of it.
inline constexpr AccessibleText kCalculatorAccessibleTexts[] = {
    {IDOK, "enter", "計算する", ""},
    {IDC_NUMERATOR, "分子", "1回の確率の分子",
     "分子\u3000\u3000\u3000\u3000\u3000\u3000\u3000分母"},
    {IDC_DENOMINATOR, "分母", "1回の確率の分母",
     "分子\u3000\u3000\u3000\u3000\u3000\u3000\u3000分母"},
    {IDC_REPETITIONS, "繰返し回数", "", "繰返し回数"},
    {IDC_WIN_PERCENT, "当選確率", "％", "当選確率"},
};

// Pop-up, visible, caption, system menu, minimise box, modal frame, font in the template;
// its own task-bar entry.
inline constexpr DialogTemplate kCalculatorTemplate = {
    .id = IDD_CALCULATOR,
    .caption = "Varnodel",
    .x = 0,
    .y = 0,
    .cx = 146,
    .cy = 126,
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME |
             DS_SETFONT,
    .exStyle = WS_EX_APPWINDOW,
    // "ＭＳ Ｐ明朝": full-width M, S, a blank, full-width P, then 明朝.
    .font = {"ＭＳ Ｐ明朝", 12, 400, false, kShiftJisCharset},
    .items = kCalculatorItems,
    .accessibleTexts = kCalculatorAccessibleTexts,
};

// IDD_ABOUT_BOX: the version information.
inline constexpr DialogItemTemplate kAboutBoxItems[] = {
    {ControlClass::kStatic, IDC_STATIC, "", IDI_APP, 11, 17, 20, 20,
     WS_CHILD | WS_VISIBLE | SS_ICON},
    {ControlClass::kStatic, IDC_STATIC, "Varnodel Version 1.0", 0, 40, 10, 119, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "(C) 2026 Varnodel developers", 0, 40, 25, 119, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kButton, IDOK, "OK", 0, 178, 7, 50, 16,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
};

// Pop-up, caption, system menu, modal frame, font in the template, fixed-system flag.
inline constexpr DialogTemplate kAboutBoxTemplate = {
    .id = IDD_ABOUT_BOX,
    .caption = "バージョン情報 Varnodel",
    .x = 0,
    .y = 0,
    .cx = 235,
    .cy = 55,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS,
    .exStyle = 0,
    .font = {"MS UI Gothic", 9, 0, false, kDefaultCharset},
    .items = kAboutBoxItems,
    .accessibleTexts = {},
};

// IDD_PLANNER: the planner, for the calculator's chance. Its fields first in template order
// (the tab order), then its buttons ("計算" the default), the texts it computes, its table of
// targets, the curve and its table of the denominator's multiples.
inline constexpr DialogItemTemplate kPlannerHeadItems[] = {
    {ControlClass::kStatic, IDC_STATIC, "当選までの計画", 0, 7, 4, 366, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER},
    {ControlClass::kStatic, IDC_STATIC, "少なくとも", 0, 7, 18, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_WINS, "", 0, 68, 17, 30, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "回当たる", 0, 101, 18, 40, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kChancePerDraw, 0, 7, 32, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_NUMERATOR, "", 0, 68, 31, 34, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "／", 0, 104, 32, 9, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_DENOMINATOR, "", 0, 114, 31, 50, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kRepetitions, 0, 7, 46, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_DRAWS, "", 0, 68, 45, 50, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "回", 0, 121, 46, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "目標の確率", 0, 7, 60, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_TARGET, "", 0, 68, 59, 34, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kPercentSign, 0, 105, 60, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kPity, 0, 7, 74, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_PITY, "", 0, 68, 73, 50, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "回目で必ず当たる", 0, 121, 74, 80, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kSoftPity, 0, 7, 88, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_SOFT_PITY, "", 0, 68, 87, 34, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "回目から", 0, 105, 88, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_SOFT_STEP, "", 0, 140, 87, 26, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kPoints, 0, 169, 88, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kSinceLastWin, 0, 7, 102, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_CURRENT, "", 0, 68, 101, 50, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "回引いた", 0, 121, 102, 40, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kFeatured, 0, 7, 116, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_FEATURED, "", 0, 68, 115, 34, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kPercentSign, 0, 105, 116, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kButton, IDC_PLAN_GUARANTEED, plan_terms::kGuaranteed, 0, 68, 129, 136, 12,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kCostPerDraw, 0, 7, 144, 58, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_COST, "", 0, 68, 143, 50, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kButton, IDOK, "計算", 0, 266, 124, 50, 16,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {ControlClass::kButton, IDCANCEL, "閉じる", 0, 322, 124, 50, 16,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    // The results, each beside its head.
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kChancePerDraw, 0, 210, 18, 90, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_CHANCE, "", 0, 302, 18, 72, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kWinPercent, 0, 210, 32, 90, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_PERCENT, "", 0, 302, 32, 56, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kPercentSign, 0, 360, 32, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "その費用", 0, 210, 46, 90, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_DRAWS_COST, "", 0, 302, 46, 56, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "目標に届く回数", 0, 210, 60, 90, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_TARGET_DRAWS, "", 0, 302, 60, 56, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "回", 0, 360, 60, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "目標までの費用", 0, 210, 74, 90, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_TARGET_COST, "", 0, 302, 74, 56, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_PLAN_EXPECTED_DRAWS_HEAD, "初当たり平均", 0, 210, 88, 90, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_PLAN_EXPECTED_DRAWS, "", 0, 302, 88, 56, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "回", 0, 360, 88, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_EXPECTED_COST_HEAD, "平均費用", 0, 210, 102, 90, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_PLAN_EXPECTED_COST, "", 0, 302, 102, 56, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    // What could not be read, or what a result means, across the dialog.
    {ControlClass::kStatic, IDC_PLAN_MESSAGE, "", 0, 7, 160, 366, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    // The heads of the table of targets.
    {ControlClass::kStatic, IDC_STATIC, "確率（％）", 0, 7, 174, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kRepetitions, 0, 43, 174, 54, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
    {ControlClass::kStatic, IDC_STATIC, "引く回数", 0, 99, 174, 54, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kCost, 0, 155, 174, 64, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
    // The curve, drawn by the dialog.
    {ControlClass::kStatic, IDC_PLAN_CURVE, "", 0, 222, 174, 151, 100,
     WS_CHILD | WS_VISIBLE | SS_OWNERDRAW},
    // The row heads of the table of the denominator's multiples.
    {ControlClass::kStatic, IDC_STATIC, plan_terms::kRepetitions, 0, 7, 282, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "確率（％）", 0, 7, 294, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
};

// The rows of the table of targets (percentage, draws, whole draws, their cost) and the
// columns of the table of multiples (draws over chance).
inline constexpr std::size_t kPlannerTargetRows = 9;
// The number of target columns also sets the length of kTargetX and kTargetWidth and the stride of
// the cell ids, so one more column needs an x and a width of its own and moves the id of every
// cell from the second row on. With 9 rows the table takes 36 ids in a row, from
// IDC_PLAN_TARGET_FIRST to IDC_PLAN_TARGET_FIRST + 35, and no other control of the planner may use
// one of them. The four heads in kPlannerHeadItems are written by hand and do not follow this
// number.
inline constexpr std::size_t kPlannerTargetColumns = 4;
// Each column holds two cells, so the table of multiples takes 10 ids, IDC_PLAN_MULTIPLE_FIRST to
// IDC_PLAN_MULTIPLE_FIRST + 9. Five is also what the dialog has room for: the last column starts
// at 56 + 60 * 4 = 296 and ends at 352, inside the planner's width of 380. A sixth would start at
// 356 and end at 412, past the right edge, unless the spacing or the dialog's width changed too.
inline constexpr std::size_t kPlannerMultipleColumns = 5;

// The controls of the planner: the head items, then each cell of the two tables, a right-
// aligned static of its own, row by row.
inline constexpr auto kPlannerItems = [] {
  // Taken from the array itself, so a head item added to or removed from kPlannerHeadItems resizes
  // the result and shifts the cells behind it without another edit. It is also the index of the
  // first target cell in the finished array. Code that wants a cell should go by its control id
  // and not by its index, because the index moves with each change to the heads while the id
  // stays.
  constexpr std::size_t kHeads = std::size(kPlannerHeadItems);
  // The size is the heads plus 9 * 4 = 36 target cells plus 5 * 2 = 10 multiple cells, and it must
  // agree with what the loops below write. Since kPlannerItems is constexpr, the lambda is
  // evaluated by the compiler: a size too small makes a write past the end, which is rejected at
  // compile time. A size too large compiles and leaves blank items at the end of the dialog, so
  // that is the mistake to watch for. A std::array is used because a function cannot return a
  // built-in array.
  std::array<DialogItemTemplate, kHeads + kPlannerTargetRows * kPlannerTargetColumns +
                                     kPlannerMultipleColumns * 2>
      items{};
  // One index runs through all three filling steps, so the items lie without gaps and in the order
  // they are written. It is never reset between the loops; each step begins where the one before
  // it stopped. After the heads it equals kHeads, after the targets kHeads + 36, and after the
  // multiples kHeads + 46, which is the size of the array.
  std::size_t next = 0;
  // The heads go in first because template order is tab order: the fields, the check box and the
  // two buttons among them are the planner's only tab stops. The cells that follow are statics
  // without WS_TABSTOP, so they add nothing to the Tab sequence. Copying keeps the hand-written
  // order unchanged, with "計算" and "閉じる" after the fields.
  for (const DialogItemTemplate& item : kPlannerHeadItems) items[next++] = item;
  // Wide enough for the draws and whole draws of 1e9 ("1000000000.00") and their cost.
  constexpr int kTargetX[kPlannerTargetColumns] = {7, 43, 99, 155};
  // Each width goes with the x of the same index and leaves a gap of 2 units before the next
  // column: 7 + 34 = 41 before 43, 43 + 54 = 97 before 99, 99 + 54 = 153 before 155. The last
  // column ends at 155 + 64 = 219, just short of the curve at 222. The four heads at y 174 repeat
  // these same x values and widths and are right-aligned too, so a change here has to be made
  // there as well, or heads and numbers no longer line up.
  constexpr int kTargetWidth[kPlannerTargetColumns] = {34, 54, 54, 64};
  // Shared by the cells of both tables. SS_RIGHT lines the figures up at their right edges, which
  // makes numbers of different length easy to compare. SS_NOPREFIX shows an ampersand as it is
  // instead of turning it into an underline, as on the planner's other computed texts. WS_TABSTOP
  // is left out on purpose of the layout: the cells are output, and 46 more stops would stand
  // between the user and the fields.
  constexpr DWORD kCellStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX;
  // Rows are 10 units apart for cells 8 high, starting at 186, which is 12 below the heads at 174.
  // The ninth row lies at 186 + 10 * 8 = 266 and ends at 274, level with the bottom of the curve
  // (174 + 100) and 8 above the table of multiples at 282. A tenth row would cover 276 to 284 and
  // run into that table, so raising kPlannerTargetRows means moving what lies below it and making
  // the dialog taller.
  for (std::size_t row = 0; row < kPlannerTargetRows; ++row) {
    // Columns run inside rows, so the cells are written from left to right and then downwards. In
    // this table that is also the order of their ids: each pass raises both the array index and
    // the id by one, and the id offset of a cell equals its distance from the first target cell.
    // The table of multiples does not have this property.
    for (std::size_t column = 0; column < kPlannerTargetColumns; ++column) {
      // The id encodes the place of the cell as row * 4 + column. For row 2, column 3 the offset
      // is 2 * 4 + 3 = 11, and the cell stands at x 155, y 186 + 20 = 206, with width 64. Going
      // back, offset / 4 gives the row and offset % 4 the column, so code that fills the table has
      // to use the same formula. The casts to int are needed because the loop counters are
      // std::size_t, and braces do not allow an implicit narrowing of a value that is not
      // constant. The text starts empty.
      items[next++] = {ControlClass::kStatic,
                       IDC_PLAN_TARGET_FIRST + static_cast<int>(row * kPlannerTargetColumns + column),
                       "", 0, kTargetX[column], 186 + 10 * static_cast<int>(row),
                       kTargetWidth[column], 8, kCellStyle};
    }
  }
  // Row 0 holds the draws and row 1 the chance, matching the row heads "繰返し回数" at y 282 and
  // "確率（％）" at y 294 in kPlannerHeadItems. The number 2 is written out in three places: here, in
  // the size of the array and in the id formula. A third row would need all three changed
  // together, a further row head, and more height, because the second row already ends at 302 in a
  // dialog 306 high.
  for (std::size_t row = 0; row < 2; ++row) {
    // The columns start at 56, 116, 176, 236 and 296. Each is 56 wide in a step of 60, which
    // leaves 4 units between neighbours, and the first begins 5 units after the row heads, which
    // end at 7 + 44 = 51. The positions are computed and not listed as for the targets, because
    // here all the columns have the same width.
    for (std::size_t column = 0; column < kPlannerMultipleColumns; ++column) {
      // Ids count down the columns here, as column * 2 + row, so the draws and the chance of one
      // multiple have neighbouring ids: an even offset is the draws, the odd one after it the
      // chance. Column 3, row 1 gets offset 3 * 2 + 1 = 7 and stands at x 236, y 294. The array is
      // still filled row by row, so the offsets are written as 0, 2, 4, 6, 8 and then 1, 3, 5, 7,
      // 9. Using the target table's formula on these ids would mix up the cells.
      items[next++] = {ControlClass::kStatic,
                       IDC_PLAN_MULTIPLE_FIRST + static_cast<int>(column * 2 + row), "", 0,
                       56 + 60 * static_cast<int>(column), 282 + 12 * static_cast<int>(row), 56,
                       8, kCellStyle};
    }
  }
  // At this point next has reached items.size(), so no blank item is left over. The closing
  // parentheses after the lambda call it at once, and kPlannerItems is the returned array, not the
  // lambda. Being constexpr, it is built during compilation, and being inline, it is one object
  // shared by all the sources that include it, which kPlannerTemplate can refer to for the whole
  // run of the program.
  return items;
}();

// What a screen reader tells of the planner's fields, its buttons and the curve.
inline constexpr AccessibleText kPlannerAccessibleTexts[] = {
    {IDC_PLAN_WINS, "当選回数", "少なくとも何回当たる確率を見るか（空なら1回）", "少なくとも"},
    {IDC_PLAN_NUMERATOR, "分子", "1回の確率の分子", "1回の確率"},
    {IDC_PLAN_DENOMINATOR, "分母", "1回の確率の分母", "1回の確率"},
    {IDC_PLAN_DRAWS, "繰返し回数", "当選確率を見る回数", "繰返し回数"},
    {IDC_PLAN_TARGET, "目標の確率", "届かせたい当選確率（％、空なら出さない）", "目標の確率"},
    {IDC_PLAN_PITY, "天井", "この回数目で必ず当たる（空なら天井なし）", "天井"},
    {IDC_PLAN_SOFT_PITY, "確率上昇", "この回数目から1回ごとに確率が上がる（空なら上がらない）",
     "確率上昇"},
    {IDC_PLAN_SOFT_STEP, "上昇幅", "1回ごとに上がる確率（ポイント、0〜100）", ""},
    {IDC_PLAN_CURRENT, "前回の当選からの回数", "前回の当選から引いた回数（空なら0）",
     "前回の当選から"},
    {IDC_PLAN_FEATURED, "ピックアップ率", "当選がピックアップである割合（％、0〜100）",
     "ピックアップ率"},
    {IDC_PLAN_GUARANTEED, "次の当選はピックアップ確定",
     "前回の当選がピックアップでなかったので、次の当選は必ずピックアップ", ""},
    {IDC_PLAN_COST, "1回の費用", "1回引くごとの費用（空なら費用は出さない）", "1回の費用"},
    {IDOK, "計算", "入力した値で計算し直す", ""},
    {IDCANCEL, "閉じる", "計画を閉じて電卓に戻る", ""},
    // The texts it computes read as themselves, described and labelled by their heads.
    {IDC_PLAN_CHANCE, "", "1回の確率", "1回の確率"},
    {IDC_PLAN_PERCENT, "", "少なくとも k 回当たる確率（％）", "当選確率"},
    {IDC_PLAN_DRAWS_COST, "", "その回数の費用", "その費用"},
    {IDC_PLAN_TARGET_DRAWS, "", "目標の確率に届く回数", "目標に届く回数"},
    {IDC_PLAN_TARGET_COST, "", "目標の確率に届く回数の費用", "目標までの費用"},
    {IDC_PLAN_EXPECTED_DRAWS, "", "当選までの平均回数", "初当たり平均"},
    {IDC_PLAN_EXPECTED_COST, "", "当選までの平均費用", "平均費用"},
    {IDC_PLAN_MESSAGE, "", "読めない欄と受け付ける値", ""},
    {IDC_PLAN_CURVE, "当選確率の曲線",
     "繰返し回数ごとの当選確率のグラフ。確率の目安と分母の倍数の回数に印", ""},
};

// Pop-up, caption, system menu, modal frame, font in the template: the calculator's font.
inline constexpr DialogTemplate kPlannerTemplate = {
    .id = IDD_PLANNER,
    .caption = "当選計画 Varnodel",
    .x = 0,
    .y = 0,
    .cx = 380,
    .cy = 306,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .font = {"ＭＳ Ｐ明朝", 12, 400, false, kShiftJisCharset},
    .items = kPlannerItems,
    .accessibleTexts = kPlannerAccessibleTexts,
};

// IDD_INFER: 設定判別, which setting a machine most likely runs on. A table of up to six
// settings by up to three kinds of hit (names, and odds as fractions n/d), filled with an
// example; the draws and the hits of each kind; each setting's posterior as a number and a
// bar, the most likely setting, and each kind's observed odds with its 95 % interval. Fields
// first in template order (the tab order) row by row, then the buttons ("判別" the default).
inline constexpr DialogItemTemplate kInferItems[] = {
    {ControlClass::kStatic, IDC_STATIC, "設定判別", 0, 7, 4, 297, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER},
    {ControlClass::kStatic, IDC_STATIC, "種類", 0, 7, 20, 38, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_INFER_KIND_NAME_FIRST + 0, "BIG", 0, 48, 18, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_KIND_NAME_FIRST + 1, "REG", 0, 100, 18, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_KIND_NAME_FIRST + 2, "", 0, 152, 18, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "事後確率（％）", 0, 204, 20, 100, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_INFER_SETTING_NAME_FIRST + 0, "設定1", 0, 7, 34, 38, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 0, "1/287.4", 0, 48, 34, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 1, "1/431.2", 0, 100, 34, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 2, "", 0, 152, 34, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_INFER_POSTERIOR_FIRST + 0, "", 0, 204, 36, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_BAR_FIRST + 0, "", 0, 242, 35, 62, 10,
     WS_CHILD | WS_VISIBLE | SS_OWNERDRAW},
    {ControlClass::kEdit, IDC_INFER_SETTING_NAME_FIRST + 1, "設定2", 0, 7, 50, 38, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 3, "1/278.1", 0, 48, 50, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 4, "1/390.1", 0, 100, 50, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 5, "", 0, 152, 50, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_INFER_POSTERIOR_FIRST + 1, "", 0, 204, 52, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_BAR_FIRST + 1, "", 0, 242, 51, 62, 10,
     WS_CHILD | WS_VISIBLE | SS_OWNERDRAW},
    {ControlClass::kEdit, IDC_INFER_SETTING_NAME_FIRST + 2, "設定3", 0, 7, 66, 38, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 6, "1/269.7", 0, 48, 66, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 7, "1/341.3", 0, 100, 66, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 8, "", 0, 152, 66, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_INFER_POSTERIOR_FIRST + 2, "", 0, 204, 68, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_BAR_FIRST + 2, "", 0, 242, 67, 62, 10,
     WS_CHILD | WS_VISIBLE | SS_OWNERDRAW},
    {ControlClass::kEdit, IDC_INFER_SETTING_NAME_FIRST + 3, "設定4", 0, 7, 82, 38, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 9, "1/259.0", 0, 48, 82, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 10, "1/299.3", 0, 100, 82, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 11, "", 0, 152, 82, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_INFER_POSTERIOR_FIRST + 3, "", 0, 204, 84, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_BAR_FIRST + 3, "", 0, 242, 83, 62, 10,
     WS_CHILD | WS_VISIBLE | SS_OWNERDRAW},
    {ControlClass::kEdit, IDC_INFER_SETTING_NAME_FIRST + 4, "設定5", 0, 7, 98, 38, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 12, "1/248.2", 0, 48, 98, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 13, "1/268.6", 0, 100, 98, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 14, "", 0, 152, 98, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_INFER_POSTERIOR_FIRST + 4, "", 0, 204, 100, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_BAR_FIRST + 4, "", 0, 242, 99, 62, 10,
     WS_CHILD | WS_VISIBLE | SS_OWNERDRAW},
    {ControlClass::kEdit, IDC_INFER_SETTING_NAME_FIRST + 5, "設定6", 0, 7, 114, 38, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 15, "1/240.9", 0, 48, 114, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 16, "1/240.9", 0, 100, 114, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_ODDS_FIRST + 17, "", 0, 152, 114, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_INFER_POSTERIOR_FIRST + 5, "", 0, 204, 116, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_BAR_FIRST + 5, "", 0, 242, 115, 62, 10,
     WS_CHILD | WS_VISIBLE | SS_OWNERDRAW},
    {ControlClass::kStatic, IDC_STATIC, "繰返し回数", 0, 7, 134, 40, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_INFER_DRAWS, "3000", 0, 48, 132, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "当選回数", 0, 7, 150, 40, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_INFER_HITS_FIRST + 0, "12", 0, 48, 148, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_HITS_FIRST + 1, "9", 0, 100, 148, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kEdit, IDC_INFER_HITS_FIRST + 2, "", 0, 152, 148, 48, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kButton, IDOK, "判別", 0, 204, 190, 48, 16,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {ControlClass::kButton, IDCANCEL, "閉じる", 0, 256, 190, 48, 16,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {ControlClass::kStatic, IDC_STATIC, "実測", 0, 7, 166, 40, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_INFER_RATE_FIRST + 0, "", 0, 48, 166, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_RATE_FIRST + 1, "", 0, 100, 166, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_RATE_FIRST + 2, "", 0, 152, 166, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "95％下限", 0, 7, 178, 40, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_INFER_LOWER_FIRST + 0, "", 0, 48, 178, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_LOWER_FIRST + 1, "", 0, 100, 178, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_LOWER_FIRST + 2, "", 0, 152, 178, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "95％上限", 0, 7, 190, 40, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_INFER_UPPER_FIRST + 0, "", 0, 48, 190, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_UPPER_FIRST + 1, "", 0, 100, 190, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_UPPER_FIRST + 2, "", 0, 152, 190, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "最も可能性が高い設定", 0, 204, 134, 100, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_INFER_MOST_LIKELY, "", 0, 204, 146, 100, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_INFER_MESSAGE, "", 0, 7, 206, 297, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
};

// What a screen reader tells of the 設定判別 dialog's fields, buttons and results.
inline constexpr AccessibleText kInferAccessibleTexts[] = {
    {IDC_INFER_KIND_NAME_FIRST + 0, "種類1の名前", "当選の種類の名前（BIG、REG など）", "種類"},
    {IDC_INFER_KIND_NAME_FIRST + 1, "種類2の名前", "当選の種類の名前（空なら使わない）", "種類"},
    {IDC_INFER_KIND_NAME_FIRST + 2, "種類3の名前", "当選の種類の名前（空なら使わない）", "種類"},
    {IDC_INFER_SETTING_NAME_FIRST + 0, "1行目の設定の名前", "設定の名前（行を空にすれば使わない）",
     ""},
    {IDC_INFER_ODDS_FIRST + 0, "1行目の種類1の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 1, "1行目の種類2の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 2, "1行目の種類3の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_SETTING_NAME_FIRST + 1, "2行目の設定の名前", "設定の名前（行を空にすれば使わない）",
     ""},
    {IDC_INFER_ODDS_FIRST + 3, "2行目の種類1の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 4, "2行目の種類2の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 5, "2行目の種類3の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_SETTING_NAME_FIRST + 2, "3行目の設定の名前", "設定の名前（行を空にすれば使わない）",
     ""},
    {IDC_INFER_ODDS_FIRST + 6, "3行目の種類1の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 7, "3行目の種類2の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 8, "3行目の種類3の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_SETTING_NAME_FIRST + 3, "4行目の設定の名前", "設定の名前（行を空にすれば使わない）",
     ""},
    {IDC_INFER_ODDS_FIRST + 9, "4行目の種類1の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 10, "4行目の種類2の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 11, "4行目の種類3の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_SETTING_NAME_FIRST + 4, "5行目の設定の名前", "設定の名前（行を空にすれば使わない）",
     ""},
    {IDC_INFER_ODDS_FIRST + 12, "5行目の種類1の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 13, "5行目の種類2の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 14, "5行目の種類3の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_SETTING_NAME_FIRST + 5, "6行目の設定の名前", "設定の名前（行を空にすれば使わない）",
     ""},
    {IDC_INFER_ODDS_FIRST + 15, "6行目の種類1の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 16, "6行目の種類2の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_ODDS_FIRST + 17, "6行目の種類3の確率", "1回の確率を分数 n/d で", ""},
    {IDC_INFER_DRAWS, "繰返し回数", "見た回数（ゲーム数）", "繰返し回数"},
    {IDC_INFER_HITS_FIRST + 0, "種類1の当選回数", "見た回数のうちの当選回数", "当選回数"},
    {IDC_INFER_HITS_FIRST + 1, "種類2の当選回数", "見た回数のうちの当選回数", "当選回数"},
    {IDC_INFER_HITS_FIRST + 2, "種類3の当選回数", "見た回数のうちの当選回数", "当選回数"},
    {IDOK, "判別", "入力した値で事後確率を計算する", ""},
    {IDCANCEL, "閉じる", "設定判別を閉じて電卓に戻る（入力は残る）", ""},
    {IDC_INFER_POSTERIOR_FIRST + 0, "", "1行目の設定の事後確率（％）", "事後確率（％）"},
    {IDC_INFER_BAR_FIRST + 0, "1行目の設定の事後確率の棒", "事後確率の大きさを表す棒", ""},
    {IDC_INFER_POSTERIOR_FIRST + 1, "", "2行目の設定の事後確率（％）", "事後確率（％）"},
    {IDC_INFER_BAR_FIRST + 1, "2行目の設定の事後確率の棒", "事後確率の大きさを表す棒", ""},
    {IDC_INFER_POSTERIOR_FIRST + 2, "", "3行目の設定の事後確率（％）", "事後確率（％）"},
    {IDC_INFER_BAR_FIRST + 2, "3行目の設定の事後確率の棒", "事後確率の大きさを表す棒", ""},
    {IDC_INFER_POSTERIOR_FIRST + 3, "", "4行目の設定の事後確率（％）", "事後確率（％）"},
    {IDC_INFER_BAR_FIRST + 3, "4行目の設定の事後確率の棒", "事後確率の大きさを表す棒", ""},
    {IDC_INFER_POSTERIOR_FIRST + 4, "", "5行目の設定の事後確率（％）", "事後確率（％）"},
    {IDC_INFER_BAR_FIRST + 4, "5行目の設定の事後確率の棒", "事後確率の大きさを表す棒", ""},
    {IDC_INFER_POSTERIOR_FIRST + 5, "", "6行目の設定の事後確率（％）", "事後確率（％）"},
    {IDC_INFER_BAR_FIRST + 5, "6行目の設定の事後確率の棒", "事後確率の大きさを表す棒", ""},
    {IDC_INFER_MOST_LIKELY, "", "最も可能性が高い設定", "最も可能性が高い設定"},
    {IDC_INFER_MESSAGE, "", "入力の問題", ""},
    {IDC_INFER_RATE_FIRST + 0, "", "種類1の実測の確率", "実測"},
    {IDC_INFER_LOWER_FIRST + 0, "", "種類1の確率の95％信頼区間の下限", "95％下限"},
    {IDC_INFER_UPPER_FIRST + 0, "", "種類1の確率の95％信頼区間の上限", "95％上限"},
    {IDC_INFER_RATE_FIRST + 1, "", "種類2の実測の確率", "実測"},
    {IDC_INFER_LOWER_FIRST + 1, "", "種類2の確率の95％信頼区間の下限", "95％下限"},
    {IDC_INFER_UPPER_FIRST + 1, "", "種類2の確率の95％信頼区間の上限", "95％上限"},
    {IDC_INFER_RATE_FIRST + 2, "", "種類3の実測の確率", "実測"},
    {IDC_INFER_LOWER_FIRST + 2, "", "種類3の確率の95％信頼区間の下限", "95％下限"},
    {IDC_INFER_UPPER_FIRST + 2, "", "種類3の確率の95％信頼区間の上限", "95％上限"},
};

// Pop-up, caption, system menu, modal frame, font in the template: the calculator's font.
inline constexpr DialogTemplate kInferTemplate = {
    .id = IDD_INFER,
    .caption = "設定判別 Varnodel",
    .x = 0,
    .y = 0,
    .cx = 311,
    .cy = 220,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .font = {"ＭＳ Ｐ明朝", 12, 400, false, kShiftJisCharset},
    .items = kInferItems,
    .accessibleTexts = kInferAccessibleTexts,
};

// Gathers the templates in one array, so that code can go through the dialogs without knowing
// their names. A template is identified by its own id member and not by its place here; the about
// box stands first although the calculator is defined before it. The array holds pointers to the
// inline constants above, so nothing is copied and nothing has to be freed. It has no null entry
// at the end: its length comes from the array type. A new dialog has to be added here to be part
// of the list, and its id must differ from the others.
inline constexpr const DialogTemplate* kDialogTemplates[] = {
    &kAboutBoxTemplate, &kCalculatorTemplate, &kPlannerTemplate, &kInferTemplate};

// Pairs each string id with its text, so an id should occur once. Some texts carry rules for their
// users. IDS_PROGRAM_HELP and IDS_NO_JAPANESE_FONT_LINE hold one %s each and need exactly one
// string argument when formatted; percent signs in the Japanese texts are the full-width ％, which
// is no conversion. Texts beginning with 回 follow a number, and those ending in ： leave room for a
// name. IDS_PLAN_FIRST_MEAN and IDS_PLAN_FIRST_MEAN_COST repeat the planner's initial heads, and
// the error texts quote field labels, so reword both together.
inline constexpr StringResource kStringTable[] = {
    {IDS_ABOUT_MENU, "バージョン情報 Varnodel(&A)..."},
    {IDS_PLANNER_MENU, "当選計画(&P)..."},
    {IDS_PLAN_BAD_WINS, "「少なくとも」は 1 から 100000 までの整数で入れてください"},
    {IDS_PLAN_BAD_CHANCE,
     "「1回の確率」は 0 から 1 の確率にしてください（分子は 0 以上で分母まで）"},
    {IDS_PLAN_BAD_DRAWS, "「繰返し回数」は数で入れてください（空なら出さない）"},
    {IDS_PLAN_BAD_TARGET, "「目標の確率」は％の数で入れてください（空なら出さない）"},
    {IDS_PLAN_BAD_PITY, "「天井」は 1 以上の整数の回数で入れてください（2^53 まで）"},
    {IDS_PLAN_BAD_SOFT_PITY, "「確率上昇」は 1 以上の整数の回数で入れてください（2^53 まで）"},
    {IDS_PLAN_BAD_SOFT_STEP, "「確率上昇」の上昇幅は 0 から 100 までのポイントで入れてください"},
    {IDS_PLAN_SOFT_PAIR, "「確率上昇」には回数と上昇幅（ポイント）の両方を入れてください"},
    {IDS_PLAN_BAD_CURRENT, "「前回の当選から」は 0 以上の整数の回数で入れてください"},
    {IDS_PLAN_CURRENT_PAST_PITY, "「前回の当選から」は天井より少ない回数にしてください"},
    {IDS_PLAN_BAD_FEATURED, "「ピックアップ率」は 0 から 100 までの％で入れてください"},
    {IDS_PLAN_GUARANTEE_ALONE, "ピックアップ確定には「ピックアップ率」も入れてください"},
    {IDS_PLAN_BAD_COST, "「1回の費用」は 0 以上の数で入れてください"},
    {IDS_PLAN_TOO_LONG,
     "この計画は長すぎて正確に計算できません（当選回数 1000 まで、天井を小さく）"},
    {IDS_PLAN_NOT_A_NUMBER,
     "1回の確率が 0 から 1 の間にないため、数にならない値（nan・inf）があります"},
    {IDS_PLAN_WINS_MEAN, "回当選の平均"},
    {IDS_PLAN_FEATURED_MEAN, "回ピックアップ平均"},
    {IDS_PLAN_WINS_MEAN_COST, "その平均費用"},
    {IDS_PLAN_FIRST_MEAN, "初当たり平均"},
    {IDS_PLAN_FIRST_MEAN_COST, "平均費用"},
    {IDS_PLAN_LEGEND_TARGETS, "目安の確率"},
    {IDS_PLAN_LEGEND_MULTIPLES, "分母の倍数"},
    {IDS_PLAN_LEGEND_DRAWS, "繰返し回数"},
    {IDS_PLAN_BEYOND_CHART, "回は右の外"},
    {IDS_INFER_MENU, "設定判別(&I)..."},
    {IDS_INFER_NO_SETTINGS, "設定の確率を入れてください"},
    {IDS_INFER_BAD_CHANCE, "確率が分数 n/d（0≦n≦d）ではありません："},
    {IDS_INFER_CHANCES_PAST_ONE, "確率の合計が 1 を超えています："},
    {IDS_INFER_BAD_DRAWS, "繰返し回数が 0 以上の整数ではありません"},
    {IDS_INFER_BAD_HITS, "当選回数が 0 以上の整数ではありません："},
    {IDS_INFER_HITS_PAST_DRAWS, "当選回数の合計が繰返し回数を超えています"},
    {IDS_INFER_IMPOSSIBLE, "どの設定でもこの当選回数にはなりません"},
    // The standard entries of the system menu where the layer makes it.
    {IDS_SC_RESTORE, "元のサイズに戻す(&R)"},
    {IDS_SC_MOVE, "移動(&M)"},
    {IDS_SC_SIZE, "サイズ変更(&S)"},
    {IDS_SC_MINIMIZE, "最小化(&N)"},
    {IDS_SC_MAXIMIZE, "最大化(&X)"},
    {IDS_SC_CLOSE, "閉じる(&C)\tAlt+F4"},
    // The title bar's buttons, where the layer draws it.
    {IDS_SYSTEM_MENU_NAME, "システム メニュー"},
    {IDS_CLOSE_BUTTON_NAME, "閉じる"},
    // The layer's messages.
    {IDS_PROGRAM_HELP,
     "Usage: %s [OPTION]...\n"
     "Opens the program's window.\n"
     "\n"
     "  --help             print this help\n"
     "  --version          print the version\n"
     "  -platform NAME     the Qt platform to show the window on (xcb, wayland, ...)\n"
     "  -display DISPLAY   the X display to open on the xcb platform\n"
     "  -style NAME        the Qt widget style (Fusion, Windows, ...)\n"
     "\n"
     "Qt's other standard options are understood as well.\n"},
    {IDS_NO_JAPANESE_FONT_LINE,
     "%s: no installed font covers Japanese, so the window's texts show as boxes; install "
     "fonts-ipafont-mincho and fonts-ipafont-gothic"},
    {IDS_NO_JAPANESE_FONT_MESSAGE,
     "No Japanese font is installed, so the labels and buttons of this program will show "
     "as empty boxes.\n\n"
     "To read them, install a Japanese font:\n"
     "- Windows: Settings > Apps > Optional features > Add a feature > "
     "\"Japanese Supplemental Fonts\" (or add the Japanese language).\n"
     "- Wine: copy the IPA fonts (ipag.ttf, ipagp.ttf, ipam.ttf, ipamp.ttf; on Debian the "
     "packages fonts-ipafont-gothic and fonts-ipafont-mincho) into the Fonts folder of the "
     "prefix, or install them for the whole system.\n\n"
     "The program works without them."},
};
