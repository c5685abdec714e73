#pragma once

#include <array>
#include <cstddef>

#include "platform/resource_table.h"
#include "res/templates.h"

// The dialogs laid out for a phone's width: the same templates (caption, styles, font, and the
// same controls in the same order with the same numbers, texts and styles), each control
// placed anew. A phone's backend picks them while its screen is narrow; the desktop backends
// never do. In the template font at 16 px a dialog unit is about 2.5 px across and 2 px down:
// each dialog here is at most 128 units (320 px) wide, and its fields and buttons are 22 units
// (44 px) tall or more, with no two controls overlapping.

// Where a control of a narrow variant stands, in dialog units.
struct NarrowPlace {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// The controls `items` with the places `places`, one for each control in template order.
template <std::size_t kItems, std::size_t kPlaces>
constexpr std::array<DialogItemTemplate, kItems> PlacedAnew(
    const DialogItemTemplate (&items)[kItems], const NarrowPlace (&places)[kPlaces]) {
  static_assert(kItems == kPlaces, "a narrow variant places every control of its dialog");
  std::array<DialogItemTemplate, kItems> placed{};
  for (std::size_t i = 0; i < kItems; ++i) {
    placed[i] = items[i];
    placed[i].x = places[i].x;
    placed[i].y = places[i].y;
    placed[i].cx = places[i].cx;
    placed[i].cy = places[i].cy;
  }
  return placed;
}

// The calculator in one column: the chance's two fields under their heads, the repetitions and
// the percentage below, "enter" across the bottom.
inline constexpr NarrowPlace kCalculatorNarrowPlaces[] = {
    {4, 121, 120, 24},  // enter
    {4, 4, 120, 10},    // 当選確率の計算
    {4, 37, 33, 10},    // 1回の確率
    {38, 31, 27, 22},   // numerator
    {96, 31, 28, 22},   // denominator
    {77, 37, 9, 10},    // ／
    {4, 67, 33, 10},    // 繰返し回数
    {38, 61, 50, 22},   // repetitions
    {4, 97, 33, 10},    // 当選確率
    {38, 91, 50, 22},   // winning percentage
    {39, 19, 85, 10},   // 分子 … 分母: 分母 stands over the denominator's field
    {90, 97, 9, 10},    // ％
};

inline constexpr auto kCalculatorNarrowItems = PlacedAnew(kCalculatorItems, kCalculatorNarrowPlaces);

inline constexpr DialogTemplate kCalculatorNarrowTemplate = [] {
  DialogTemplate narrow = kCalculatorTemplate;
  narrow.cx = 128;
  narrow.cy = 150;
  narrow.items = kCalculatorNarrowItems;
  return narrow;
}();

// The About box: the icon beside the name, the second line under them, OK across the bottom.
inline constexpr NarrowPlace kAboutBoxNarrowPlaces[] = {
    {4, 4, 24, 24},    // icon
    {32, 11, 92, 10},  // Varnodel Version 1.0
    {4, 34, 120, 10},  // (C) …
    {4, 52, 120, 24},  // OK
};

inline constexpr auto kAboutBoxNarrowItems = PlacedAnew(kAboutBoxItems, kAboutBoxNarrowPlaces);

inline constexpr DialogTemplate kAboutBoxNarrowTemplate = [] {
  DialogTemplate narrow = kAboutBoxTemplate;
  narrow.cx = 128;
  narrow.cy = 80;
  narrow.items = kAboutBoxNarrowItems;
  return narrow;
}();

// The planner in one column: its fields one under another, its buttons, the texts it computes,
// the table of targets, the curve across the width, and the table of multiples turned on its
// side (one multiple a line).
inline constexpr NarrowPlace kPlannerNarrowHeadPlaces[] = {
    {4, 4, 120, 10},    // 当選までの計画
    {3, 24, 40, 10},    // 少なくとも
    {45, 18, 26, 22},   // wins
    {73, 24, 52, 10},   // 回当たる
    {3, 52, 40, 10},    // 1回の確率
    {45, 46, 30, 22},   // numerator
    {77, 52, 9, 10},    // ／
    {88, 46, 37, 22},   // denominator
    {3, 80, 40, 10},    // 繰返し回数
    {45, 74, 40, 22},   // draws
    {87, 80, 10, 10},   // 回
    {3, 108, 40, 10},   // 目標の確率
    {45, 102, 30, 22},  // target
    {77, 108, 10, 10},  // ％
    {3, 136, 40, 10},   // 天井
    {45, 130, 26, 22},  // pity
    {73, 136, 53, 10},  // 回目で必ず当たる
    {3, 164, 40, 10},   // 確率上昇
    {45, 158, 24, 22},  // soft pity
    {70, 164, 30, 10},  // 回目から
    {100, 158, 24, 22}, // soft step
    {70, 182, 40, 10},  // ポイント
    {3, 202, 55, 10},   // 前回の当選から, a longer head: its field further right
    {60, 196, 32, 22},  // current count
    {94, 202, 31, 10},  // 回引いた
    {3, 230, 55, 10},   // ピックアップ率, as long
    {60, 224, 30, 22},  // featured share
    {92, 230, 10, 10},  // ％
    {3, 252, 122, 22},  // 次の当選はピックアップ確定
    {3, 286, 40, 10},   // 1回の費用
    {45, 280, 40, 22},  // cost
    {3, 310, 60, 24},   // 計算
    {66, 310, 59, 24},  // 閉じる
    {3, 342, 50, 10},   // 1回の確率
    {55, 342, 70, 10},  // the chance
    {3, 354, 50, 10},   // 当選確率
    {55, 354, 50, 10},  // its percentage
    {107, 354, 10, 10}, // ％
    {3, 366, 50, 10},   // その費用
    {55, 366, 50, 10},  // its cost
    {3, 378, 50, 10},   // 目標に届く回数
    {55, 378, 50, 10},  // the target's draws
    {107, 378, 10, 10}, // 回
    {3, 390, 50, 10},   // 目標までの費用
    {55, 390, 50, 10},  // their cost
    {3, 402, 50, 10},   // 初当たり平均
    {55, 402, 50, 10},  // the mean draws to the wins
    {107, 402, 10, 10}, // 回
    {3, 414, 50, 10},   // 平均費用
    {55, 414, 50, 10},  // their cost
    {3, 428, 122, 30},  // the message line
    {1, 462, 62, 10},   // 確率（％）
    {64, 462, 62, 10},  // 繰返し回数
    {1, 472, 62, 10},   // 引く回数, under them
    {64, 472, 62, 10},  // 費用
    {3, 688, 122, 90},  // the curve
    {35, 784, 40, 10},  // 繰返し回数, over the multiples' draws
    {80, 784, 40, 10},  // 確率（％）, over their percentages
};

inline constexpr auto kPlannerNarrowItems = [] {
  constexpr std::size_t kHeads = std::size(kPlannerHeadItems);
  static_assert(std::size(kPlannerNarrowHeadPlaces) == kHeads,
                "the planner's narrow variant places every control of its dialog");
  std::array<DialogItemTemplate, std::size(kPlannerItems)> items = kPlannerItems;
  for (std::size_t i = 0; i < kHeads; ++i) {
    const NarrowPlace& place = kPlannerNarrowHeadPlaces[i];
    items[i].x = place.x;
    items[i].y = place.y;
    items[i].cx = place.cx;
    items[i].cy = place.cy;
  }
  // The table of targets under its heads, a row in two lines as the heads stand (the
  // percentage and the draws, then the whole draws and their cost), so that each column is
  // half the width: room for a billion draws and their cost.
  constexpr int kTargetX[kPlannerTargetColumns] = {1, 64, 1, 64};
  constexpr int kTargetLine[kPlannerTargetColumns] = {0, 0, 10, 10};
  std::size_t next = kHeads;
  for (std::size_t row = 0; row < kPlannerTargetRows; ++row) {
    for (std::size_t column = 0; column < kPlannerTargetColumns; ++column) {
      DialogItemTemplate& cell = items[next++];
      cell.x = kTargetX[column];
      cell.y = 486 + 22 * static_cast<int>(row) + kTargetLine[column];
      cell.cx = 62;
      cell.cy = 10;
    }
  }
  // The multiples, one a line: its draws, then its percentage.
  for (std::size_t row = 0; row < 2; ++row) {
    for (std::size_t column = 0; column < kPlannerMultipleColumns; ++column) {
      DialogItemTemplate& cell = items[next++];
      cell.x = row == 0 ? 35 : 80;
      cell.y = 796 + 10 * static_cast<int>(column);
      cell.cx = 40;
      cell.cy = 10;
    }
  }
  return items;
}();

inline constexpr DialogTemplate kPlannerNarrowTemplate = [] {
  DialogTemplate narrow = kPlannerTemplate;
  narrow.cx = 128;
  narrow.cy = 852;
  narrow.items = kPlannerNarrowItems;
  return narrow;
}();

// 設定判別 in one column: the table of names and odds (a setting a row, its fields 44 px
// tall and ten apart, so that a tap near an edge is not taken for the next one's), the posteriors and their bars under it, then the draws and the hits under the kinds'
// columns, the observed odds and their bounds, the most likely setting, the buttons and a
// problem with the input.
inline constexpr NarrowPlace kInferNarrowPlaces[] = {
    {2, 4, 124, 10},    // 設定判別
    {1, 38, 25, 10},    // 種類, over the settings' names
    {30, 32, 28, 22},   // the name of kind 1
    {62, 32, 28, 22},   // the name of kind 2
    {94, 32, 28, 22},   // the name of kind 3
    {2, 226, 124, 10},  // 事後確率（％）
    {1, 60, 25, 22},    // the name of setting 1
    {30, 60, 28, 22},   // its odds of kind 1
    {62, 60, 28, 22},   // its odds of kind 2
    {94, 60, 28, 22},   // its odds of kind 3
    {2, 238, 40, 10},   // its posterior
    {44, 238, 82, 10},  // its bar
    {1, 88, 25, 22},    // the name of setting 2
    {30, 88, 28, 22},   // its odds of kind 1
    {62, 88, 28, 22},   // its odds of kind 2
    {94, 88, 28, 22},   // its odds of kind 3
    {2, 248, 40, 10},   // its posterior
    {44, 248, 82, 10},  // its bar
    {1, 116, 25, 22},   // the name of setting 3
    {30, 116, 28, 22},  // its odds of kind 1
    {62, 116, 28, 22},  // its odds of kind 2
    {94, 116, 28, 22},  // its odds of kind 3
    {2, 258, 40, 10},   // its posterior
    {44, 258, 82, 10},  // its bar
    {1, 144, 25, 22},   // the name of setting 4
    {30, 144, 28, 22},  // its odds of kind 1
    {62, 144, 28, 22},  // its odds of kind 2
    {94, 144, 28, 22},  // its odds of kind 3
    {2, 268, 40, 10},   // its posterior
    {44, 268, 82, 10},  // its bar
    {1, 172, 25, 22},   // the name of setting 5
    {30, 172, 28, 22},  // its odds of kind 1
    {62, 172, 28, 22},  // its odds of kind 2
    {94, 172, 28, 22},  // its odds of kind 3
    {2, 278, 40, 10},   // its posterior
    {44, 278, 82, 10},  // its bar
    {1, 200, 25, 22},   // the name of setting 6
    {30, 200, 28, 22},  // its odds of kind 1
    {62, 200, 28, 22},  // its odds of kind 2
    {94, 200, 28, 22},  // its odds of kind 3
    {2, 288, 40, 10},   // its posterior
    {44, 288, 82, 10},  // its bar
    {1, 310, 58, 10},   // 繰返し回数
    {62, 304, 40, 22},  // the draws
    {1, 338, 28, 10},   // 当選回数
    {30, 332, 28, 22},  // the hits of kind 1
    {62, 332, 28, 22},  // the hits of kind 2
    {94, 332, 28, 22},  // the hits of kind 3
    {2, 414, 58, 24},   // 判別
    {66, 414, 58, 24},  // 閉じる
    {1, 360, 28, 10},   // 実測
    {30, 360, 30, 10},  // the observed odds of kind 1
    {62, 360, 30, 10},  // the observed odds of kind 2
    {94, 360, 30, 10},  // the observed odds of kind 3
    {1, 372, 28, 10},   // 95％下限
    {30, 372, 30, 10},  // the lower bound of kind 1, as odds
    {62, 372, 30, 10},  // the lower bound of kind 2, as odds
    {94, 372, 30, 10},  // the lower bound of kind 3, as odds
    {1, 384, 28, 10},   // 95％上限
    {30, 384, 30, 10},  // the upper bound of kind 1, as odds
    {62, 384, 30, 10},  // the upper bound of kind 2, as odds
    {94, 384, 30, 10},  // the upper bound of kind 3, as odds
    {2, 398, 70, 10},   // 最も可能性が高い設定
    {74, 398, 52, 10},  // the most likely setting
    {2, 444, 124, 20},  // a problem with the input
};

inline constexpr auto kInferNarrowItems = PlacedAnew(kInferItems, kInferNarrowPlaces);

inline constexpr DialogTemplate kInferNarrowTemplate = [] {
  DialogTemplate narrow = kInferTemplate;
  narrow.cx = 128;
  narrow.cy = 468;
  narrow.items = kInferNarrowItems;
  return narrow;
}();

inline constexpr const DialogTemplate* kNarrowDialogTemplates[] = {
    &kAboutBoxNarrowTemplate, &kCalculatorNarrowTemplate, &kPlannerNarrowTemplate,
    &kInferNarrowTemplate};
