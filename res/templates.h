#pragma once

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

inline constexpr const DialogTemplate* kDialogTemplates[] = {&kAboutBoxTemplate,
                                                             &kCalculatorTemplate};

inline constexpr StringResource kStringTable[] = {
    {IDS_ABOUT_MENU, "バージョン情報 Varnodel(&A)..."},
};
