#include "res/templates.h"
#include "res/templates_narrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The templates write their styles as names; the words they make are the ones a template
// stores, bit for bit.

namespace {

struct StyleCase {
  const char* name;
  std::uint32_t style;
  std::uint32_t word;
};

TEST(TemplatesTest, StyleNamesMakeTheStoredWords) {
  const StyleCase cases[] = {
      {"calculator", kCalculatorTemplate.style, 0x90CA00C0},
      {"calculator extended", kCalculatorTemplate.exStyle, 0x00040000},
      {"calculator enter", kCalculatorItems[0].style, 0x50010001},
      {"calculator title", kCalculatorItems[1].style, 0x50020001},
      {"calculator chance label", kCalculatorItems[2].style, 0x50020000},
      {"numerator", kCalculatorItems[3].style, 0x50810080},
      {"denominator", kCalculatorItems[4].style, 0x50810080},
      {"slash", kCalculatorItems[5].style, 0x50020000},
      {"repetitions label", kCalculatorItems[6].style, 0x50020000},
      {"repetitions", kCalculatorItems[7].style, 0x50810080},
      {"winning percentage label", kCalculatorItems[8].style, 0x50020000},
      {"winning percentage", kCalculatorItems[9].style, 0x50810080},
      {"numerator and denominator heads", kCalculatorItems[10].style, 0x50020000},
      {"percent sign", kCalculatorItems[11].style, 0x50020000},
      {"about box", kAboutBoxTemplate.style, 0x80C800C8},
      {"about box extended", kAboutBoxTemplate.exStyle, 0x00000000},
      {"about icon", kAboutBoxItems[0].style, 0x50000003},
      {"about name", kAboutBoxItems[1].style, 0x50020080},
      {"about second line", kAboutBoxItems[2].style, 0x50020000},
      {"about OK", kAboutBoxItems[3].style, 0x50030001},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.style, c.word);
  }
  EXPECT_EQ(std::size(kCalculatorItems), 12u);
  EXPECT_EQ(std::size(kAboutBoxItems), 4u);
}

// Every control of the calculator lies inside the dialog and no two overlap; the repetitions
// field is no narrower in the phone's layout than on the desktop.
TEST(TemplatesTest, CalculatorControlsLieInsideTheDialogApart) {
  for (std::size_t i = 0; i < std::size(kCalculatorItems); ++i) {
    const DialogItemTemplate& item = kCalculatorItems[i];
    SCOPED_TRACE("control " + std::to_string(i) + " (" + std::string(item.text) + ")");
    EXPECT_GE(item.x, 0);
    EXPECT_GE(item.y, 0);
    EXPECT_LE(item.x + item.cx, kCalculatorTemplate.cx);
    EXPECT_LE(item.y + item.cy, kCalculatorTemplate.cy);
    for (std::size_t j = 0; j < i; ++j) {
      const DialogItemTemplate& other = kCalculatorItems[j];
      const bool apart = item.x + item.cx <= other.x || other.x + other.cx <= item.x ||
                         item.y + item.cy <= other.y || other.y + other.cy <= item.y;
      EXPECT_TRUE(apart) << "overlaps control " << j << " (" << other.text << ")";
    }
    if (item.id == IDC_REPETITIONS) {
      EXPECT_GE(kCalculatorNarrowItems[i].cx, item.cx);
    }
  }
}

// Every control of the planner lies inside the dialog, every control number is used once, and
// each accessible text names a control of the template.
TEST(TemplatesTest, PlannerControlsAreNumberedOnceAndLieInsideTheDialog) {
  EXPECT_EQ(kPlannerTemplate.style, 0x80C800C0u);
  std::vector<int> ids;
  for (const DialogItemTemplate& item : kPlannerItems) {
    SCOPED_TRACE(item.id);
    EXPECT_GE(item.x, 0);
    EXPECT_GE(item.y, 0);
    EXPECT_LE(item.x + item.cx, kPlannerTemplate.cx);
    EXPECT_LE(item.y + item.cy, kPlannerTemplate.cy);
    if (item.id != IDC_STATIC) ids.push_back(item.id);
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a number used twice";
  const auto has = [&ids](int id) { return std::binary_search(ids.begin(), ids.end(), id); };
  EXPECT_TRUE(has(IDC_PLAN_TARGET_FIRST + 35));
  EXPECT_TRUE(has(IDC_PLAN_MULTIPLE_FIRST + 9));
  for (const AccessibleText& text : kPlannerAccessibleTexts) EXPECT_TRUE(has(text.id)) << text.id;
  // The system menu's commands keep the low four bits free, and the planner's lie outside the
  // About entry's 0x0010 to 0x001F.
  EXPECT_EQ(ID_SYS_PLANNER & 0x000F, 0);
  EXPECT_NE(ID_SYS_PLANNER & 0xFFF0, ID_SYS_ABOUT);
}

// Every control of 設定判別 lies inside the dialog, every control number is used once, each
// accessible text names a control of the template, and every field has one.
TEST(TemplatesTest, InferControlsAreNumberedOnceAndLieInsideTheDialog) {
  EXPECT_EQ(kInferTemplate.style, kPlannerTemplate.style);
  std::vector<int> ids;
  std::vector<int> fields;
  for (const DialogItemTemplate& item : kInferItems) {
    SCOPED_TRACE(item.id);
    EXPECT_GE(item.x, 0);
    EXPECT_GE(item.y, 0);
    EXPECT_LE(item.x + item.cx, kInferTemplate.cx);
    EXPECT_LE(item.y + item.cy, kInferTemplate.cy);
    if (item.id != IDC_STATIC) ids.push_back(item.id);
    if (item.controlClass != ControlClass::kStatic) fields.push_back(item.id);
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a number used twice";
  const auto has = [&ids](int id) { return std::binary_search(ids.begin(), ids.end(), id); };
  EXPECT_TRUE(has(IDC_INFER_ODDS_FIRST + 17));
  EXPECT_TRUE(has(IDC_INFER_UPPER_FIRST + 2));
  for (const AccessibleText& text : kInferAccessibleTexts) EXPECT_TRUE(has(text.id)) << text.id;
  for (int field : fields) {
    EXPECT_TRUE(std::any_of(std::begin(kInferAccessibleTexts), std::end(kInferAccessibleTexts),
                            [field](const AccessibleText& text) { return text.id == field; }))
        << "no accessible text for " << field;
  }
  EXPECT_EQ(ID_SYS_INFER & 0x000F, 0);
  EXPECT_NE(ID_SYS_INFER & 0xFFF0, ID_SYS_ABOUT);
  EXPECT_NE(ID_SYS_INFER & 0xFFF0, ID_SYS_PLANNER);
}

// Each narrow variant is its dialog with every control placed anew: the same template but for
// its size, the same controls in the same order (numbers, classes, texts, styles); each control
// inside the dialog, at most 128 units (320 px) wide; fields and buttons at least 22 units tall
// and 18 wide (44 px); and no two controls overlap, so a tap in one never lands in another.
TEST(TemplatesTest, NarrowVariantsPlaceTheSameControlsWithoutOverlap) {
  ASSERT_EQ(std::size(kNarrowDialogTemplates), std::size(kDialogTemplates));
  for (const DialogTemplate* wide : kDialogTemplates) {
    SCOPED_TRACE(wide->caption);
    const DialogTemplate* narrow = nullptr;
    for (const DialogTemplate* candidate : kNarrowDialogTemplates) {
      if (candidate->id == wide->id) narrow = candidate;
    }
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->caption, wide->caption);
    EXPECT_EQ(narrow->style, wide->style);
    EXPECT_EQ(narrow->exStyle, wide->exStyle);
    EXPECT_EQ(narrow->font.face, wide->font.face);
    EXPECT_EQ(narrow->font.pointSize, wide->font.pointSize);
    EXPECT_EQ(narrow->accessibleTexts.data(), wide->accessibleTexts.data());
    EXPECT_LE(narrow->cx, 128);
    ASSERT_EQ(narrow->items.size(), wide->items.size());
    for (std::size_t i = 0; i < narrow->items.size(); ++i) {
      const DialogItemTemplate& item = narrow->items[i];
      const DialogItemTemplate& original = wide->items[i];
      SCOPED_TRACE("control " + std::to_string(i) + " (" + std::string(original.text) + ")");
      EXPECT_EQ(item.controlClass, original.controlClass);
      EXPECT_EQ(item.id, original.id);
      EXPECT_EQ(item.text, original.text);
      EXPECT_EQ(item.iconId, original.iconId);
      EXPECT_EQ(item.style, original.style);
      EXPECT_GE(item.x, 0);
      EXPECT_GE(item.y, 0);
      EXPECT_LE(item.x + item.cx, narrow->cx);
      EXPECT_LE(item.y + item.cy, narrow->cy);
      if (item.controlClass != ControlClass::kStatic) {
        EXPECT_GE(item.cy, 22);
        EXPECT_GE(item.cx, 18);
      }
      for (std::size_t j = 0; j < i; ++j) {
        const DialogItemTemplate& other = narrow->items[j];
        const bool apart = item.x + item.cx <= other.x || other.x + other.cx <= item.x ||
                           item.y + item.cy <= other.y || other.y + other.cy <= item.y;
        EXPECT_TRUE(apart) << "overlaps control " << j << " (" << other.text << ")";
      }
    }
  }
}

}  // namespace
