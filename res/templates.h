#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"
#include "res/resource.h"

// The program's dialog templates and string table, language Japanese.

// Character sets a template font names.
inline constexpr int kDefaultCharset = 1;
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
    {ControlClass::kEdit, IDC_REPETITIONS, "", 0, 64, 52, 36, 12,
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
    {ControlClass::kStatic, IDC_STATIC, "当選までの計画", 0, 7, 4, 316, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER},
    {ControlClass::kStatic, IDC_STATIC, "1回の確率", 0, 7, 20, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_CHANCE, "", 0, 54, 20, 116, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "少なくとも", 0, 7, 36, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_WINS, "", 0, 54, 35, 30, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "回当たる", 0, 87, 36, 40, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "繰返し回数", 0, 7, 52, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_DRAWS, "", 0, 54, 51, 46, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "回", 0, 103, 52, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "天井", 0, 7, 68, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_PITY, "", 0, 54, 67, 46, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kStatic, IDC_STATIC, "回目で必ず当たる", 0, 103, 68, 68, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "1回の費用", 0, 7, 84, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kEdit, IDC_PLAN_COST, "", 0, 54, 83, 46, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlClass::kButton, IDOK, "計算", 0, 214, 82, 50, 16,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {ControlClass::kButton, IDCANCEL, "閉じる", 0, 270, 82, 50, 16,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {ControlClass::kStatic, IDC_STATIC, "当選確率", 0, 176, 20, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_PERCENT, "", 0, 226, 20, 52, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "％", 0, 280, 20, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "その費用", 0, 176, 36, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_DRAWS_COST, "", 0, 226, 36, 52, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "初当たり平均", 0, 176, 52, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_EXPECTED_DRAWS, "", 0, 226, 52, 52, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    {ControlClass::kStatic, IDC_STATIC, "回", 0, 280, 52, 10, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "平均費用", 0, 176, 68, 48, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_PLAN_EXPECTED_COST, "", 0, 226, 68, 52, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX},
    // The heads of the table of targets.
    {ControlClass::kStatic, IDC_STATIC, "確率（％）", 0, 7, 104, 38, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
    {ControlClass::kStatic, IDC_STATIC, "繰返し回数", 0, 47, 104, 42, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
    {ControlClass::kStatic, IDC_STATIC, "引く回数", 0, 91, 104, 34, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
    {ControlClass::kStatic, IDC_STATIC, "費用", 0, 127, 104, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
    // The curve, drawn by the dialog.
    {ControlClass::kStatic, IDC_PLAN_CURVE, "", 0, 176, 104, 147, 102,
     WS_CHILD | WS_VISIBLE | SS_OWNERDRAW},
    // The row heads of the table of the denominator's multiples.
    {ControlClass::kStatic, IDC_STATIC, "繰返し回数", 0, 7, 214, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {ControlClass::kStatic, IDC_STATIC, "確率（％）", 0, 7, 226, 44, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
};

// The rows of the table of targets (percentage, draws, whole draws, their cost) and the
// columns of the table of multiples (draws over chance).
inline constexpr std::size_t kPlannerTargetRows = 9;
inline constexpr std::size_t kPlannerTargetColumns = 4;
inline constexpr std::size_t kPlannerMultipleColumns = 5;

// The controls of the planner: the head items, then each cell of the two tables, a right-
// aligned static of its own, row by row.
inline constexpr auto kPlannerItems = [] {
  constexpr std::size_t kHeads = std::size(kPlannerHeadItems);
  std::array<DialogItemTemplate, kHeads + kPlannerTargetRows * kPlannerTargetColumns +
                                     kPlannerMultipleColumns * 2>
      items{};
  std::size_t next = 0;
  for (const DialogItemTemplate& item : kPlannerHeadItems) items[next++] = item;
  constexpr int kTargetX[kPlannerTargetColumns] = {7, 47, 91, 127};
  constexpr int kTargetWidth[kPlannerTargetColumns] = {38, 42, 34, 44};
  constexpr DWORD kCellStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_NOPREFIX;
  for (std::size_t row = 0; row < kPlannerTargetRows; ++row) {
    for (std::size_t column = 0; column < kPlannerTargetColumns; ++column) {
      items[next++] = {ControlClass::kStatic,
                       IDC_PLAN_TARGET_FIRST + static_cast<int>(row * kPlannerTargetColumns + column),
                       "", 0, kTargetX[column], 116 + 10 * static_cast<int>(row),
                       kTargetWidth[column], 8, kCellStyle};
    }
  }
  for (std::size_t row = 0; row < 2; ++row) {
    for (std::size_t column = 0; column < kPlannerMultipleColumns; ++column) {
      items[next++] = {ControlClass::kStatic,
                       IDC_PLAN_MULTIPLE_FIRST + static_cast<int>(column * 2 + row), "", 0,
                       56 + 54 * static_cast<int>(column), 214 + 12 * static_cast<int>(row), 50,
                       8, kCellStyle};
    }
  }
  return items;
}();

// What a screen reader tells of the planner's fields, its buttons and the curve.
inline constexpr AccessibleText kPlannerAccessibleTexts[] = {
    {IDC_PLAN_WINS, "当選回数", "少なくとも何回当たる確率を見るか（空なら1回）", "少なくとも"},
    {IDC_PLAN_DRAWS, "繰返し回数", "当選確率を見る回数", "繰返し回数"},
    {IDC_PLAN_PITY, "天井", "この回数目で必ず当たる（空なら天井なし）", "天井"},
    {IDC_PLAN_COST, "1回の費用", "1回引くごとの費用（空なら費用は出さない）", "1回の費用"},
    {IDOK, "計算", "入力した値で計算し直す", ""},
    {IDCANCEL, "閉じる", "計画を閉じて電卓に戻る", ""},
    // The texts it computes read as themselves, described and labelled by their heads.
    {IDC_PLAN_CHANCE, "", "1回の確率", "1回の確率"},
    {IDC_PLAN_PERCENT, "", "少なくとも k 回当たる確率（％）", "当選確率"},
    {IDC_PLAN_DRAWS_COST, "", "その回数の費用", "その費用"},
    {IDC_PLAN_EXPECTED_DRAWS, "", "初当たりまでの平均回数", "初当たり平均"},
    {IDC_PLAN_EXPECTED_COST, "", "初当たりまでの平均費用", "平均費用"},
    {IDC_PLAN_CURVE, "当選確率の曲線",
     "繰返し回数ごとの当選確率のグラフ。確率の目安と分母の倍数の回数に印", ""},
};

// Pop-up, caption, system menu, modal frame, font in the template: the calculator's font.
inline constexpr DialogTemplate kPlannerTemplate = {
    .id = IDD_PLANNER,
    .caption = "当選計画 Varnodel",
    .x = 0,
    .y = 0,
    .cx = 330,
    .cy = 240,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .font = {"ＭＳ Ｐ明朝", 12, 400, false, kShiftJisCharset},
    .items = kPlannerItems,
    .accessibleTexts = kPlannerAccessibleTexts,
};

inline constexpr const DialogTemplate* kDialogTemplates[] = {
    &kAboutBoxTemplate, &kCalculatorTemplate, &kPlannerTemplate};

inline constexpr StringResource kStringTable[] = {
    {IDS_ABOUT_MENU, "バージョン情報 Varnodel(&A)..."},
    {IDS_PLANNER_MENU, "当選計画(&P)..."},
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
