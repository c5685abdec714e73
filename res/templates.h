#pragma once

#include <span>

#include "res/dialog_template.h"
#include "res/resource.h"

// The program's dialog templates and string table, language Japanese.

// Character sets a template font names.
inline constexpr int kDefaultCharset = 1;
inline constexpr int kShiftJisCharset = 128;

// IDD_CALCULATOR: the calculator. Template order is tab order: "enter" first.
inline constexpr DialogItemTemplate kCalculatorItems[] = {
    {ControlClass::kButton, IDOK, "enter", 0, 89, 103, 50, 16, 0x50010001},
    {ControlClass::kStatic, IDC_STATIC, "当選確率の計算", 0, 7, 4, 132, 8, 0x50020001},
    {ControlClass::kStatic, IDC_STATIC, "1回の確率", 0, 7, 28, 39, 8, 0x50020000},
    {ControlClass::kEdit, IDC_NUMERATOR, "", 0, 57, 28, 25, 12, 0x50810080},
    {ControlClass::kEdit, IDC_DENOMINATOR, "", 0, 107, 28, 31, 12, 0x50810080},
    {ControlClass::kStatic, IDC_STATIC, "／", 0, 89, 28, 9, 8, 0x50020000},
    {ControlClass::kStatic, IDC_STATIC, "繰返し回数", 0, 7, 52, 36, 8, 0x50020000},
    {ControlClass::kEdit, IDC_REPETITIONS, "", 0, 64, 52, 36, 12, 0x50810080},
    {ControlClass::kStatic, IDC_STATIC, "当選確率", 0, 7, 79, 31, 8, 0x50020000},
    {ControlClass::kEdit, IDC_WIN_PERCENT, "", 0, 63, 79, 40, 12, 0x50810080},
    // "分子" over the numerator field and "分母" over the denominator field, seven
    // ideographic spaces apart.
    {ControlClass::kStatic, IDC_STATIC, "分子\u3000\u3000\u3000\u3000\u3000\u3000\u3000分母", 0, 58,
     17, 81, 8, 0x50020000},
    {ControlClass::kStatic, IDC_STATIC, "％", 0, 106, 79, 8, 8, 0x50020000},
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
    .style = 0x90CA00C0,
    .exStyle = 0x00040000,
    // "ＭＳ Ｐ明朝": full-width M, S, a blank, full-width P, then 明朝.
    .font = {"ＭＳ Ｐ明朝", 12, 400, false, kShiftJisCharset},
    .items = kCalculatorItems,
};

// IDD_ABOUT_BOX: the version information.
inline constexpr DialogItemTemplate kAboutBoxItems[] = {
    {ControlClass::kStatic, IDC_STATIC, "", IDI_APP, 11, 17, 20, 20, 0x50000003},
    {ControlClass::kStatic, IDC_STATIC, "Varnodel Version 1.0", 0, 40, 10, 119, 8, 0x50020080},
    {ControlClass::kStatic, IDC_STATIC, "(C) 2026 Varnodel developers", 0, 40, 25, 119, 8,
     0x50020000},
    {ControlClass::kButton, IDOK, "OK", 0, 178, 7, 50, 16, 0x50030001},
};

// Pop-up, caption, system menu, modal frame, font in the template, fixed-system flag.
inline constexpr DialogTemplate kAboutBoxTemplate = {
    .id = IDD_ABOUT_BOX,
    .caption = "バージョン情報 Varnodel",
    .x = 0,
    .y = 0,
    .cx = 235,
    .cy = 55,
    .style = 0x80C800C8,
    .exStyle = 0,
    .font = {"MS UI Gothic", 9, 0, false, kDefaultCharset},
    .items = kAboutBoxItems,
};

inline constexpr const DialogTemplate* kDialogTemplates[] = {&kAboutBoxTemplate,
                                                             &kCalculatorTemplate};

inline constexpr StringResource kStringTable[] = {
    {IDS_ABOUT_MENU, "バージョン情報 Varnodel(&A)..."},
};

// The dialog template with the number `id`, or nullptr when there is none.
constexpr const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate* dialog : kDialogTemplates) {
    if (dialog->id == id) return dialog;
  }
  return nullptr;
}

// The string-table entry with the number `id`, or nullptr when there is none.
constexpr const StringResource* FindStringResource(int id) {
  for (const StringResource& entry : kStringTable) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}
