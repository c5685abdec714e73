#include "platform/win32/dialog_template.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/resource_table.h"
#include "platform/win32/wide_text.h"
#include "res/resource.h"
#include "tests/win32/win32_test_support.h"

// A dialog is the system's own, built from the resource table's template: the caption, the
// template font, the controls in template order with their classes, identifiers, texts and
// styles, placed where the system's dialog-unit arithmetic puts the template's rectangles.

namespace {

struct TemplateCase {
  std::string name;
  int id;
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

const wchar_t* ClassName(ControlClass controlClass) {
  switch (controlClass) {
    case ControlClass::kButton:
      return L"Button";
    case ControlClass::kEdit:
      return L"Edit";
    case ControlClass::kStatic:
      break;
  }
  return L"Static";
}

// The rectangle of origin x, y and size cx, cy in dialog units, in pixels: the dialog manager
// converts the origin and the size each on its own.
RECT DialogUnits(HWND dialog, int x, int y, int cx, int cy) {
  RECT units = {x, y, cx, cy};
  MapDialogRect(dialog, &units);
  return RECT{units.left, units.top, units.left + units.right, units.top + units.bottom};
}

// The control's rectangle in the dialog's client coordinates.
RECT PlacedRect(HWND dialog, HWND control) {
  RECT rect = {};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void ExpectRect(const RECT& actual, const RECT& expected, bool sizeToo) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  if (!sizeToo) return;
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

class DialogTemplateTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(DialogTemplateTest, BuildsTheSystemsDialogFromTheTemplate) {
  const DialogTemplate& layout = *FindDialogTemplate(GetParam().id);
  CDialog dialog(static_cast<UINT>(layout.id));
  const INT_PTR result = RunModal(dialog, [&](HWND window) {
    EXPECT_EQ(WideText(window), WideFromUtf8(layout.caption));
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    constexpr DWORD kFrameBits =
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
    EXPECT_EQ(style & kFrameBits, layout.style & kFrameBits);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)) & WS_EX_APPWINDOW,
              layout.exStyle & WS_EX_APPWINDOW);

    RECT client = {};
    GetClientRect(window, &client);
    ExpectRect(client, DialogUnits(window, 0, 0, layout.cx, layout.cy), true);

    LOGFONTW font = {};
    ASSERT_NE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)),
                         sizeof(font), &font),
              0);
    EXPECT_EQ(std::wstring(font.lfFaceName), WideFromUtf8(layout.font.face));
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(font.lfHeight, -MulDiv(layout.font.pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);

    HWND control = GetWindow(window, GW_CHILD);
    for (const DialogItemTemplate& item : layout.items) {
      SCOPED_TRACE("control " + std::to_string(&item - layout.items.data()));
      ASSERT_NE(control, nullptr) << "fewer controls than the template";
      wchar_t className[32] = {};
      GetClassNameW(control, className, 32);
      EXPECT_EQ(std::wstring(className), ClassName(item.controlClass));
      EXPECT_EQ(GetDlgCtrlID(control), item.id);
      const auto controlStyle = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
      // The dialog manager draws an edit field's border as a sunken edge of its own.
      EXPECT_EQ(controlStyle & ~WS_BORDER, item.style & ~WS_BORDER);
      const bool isIcon = item.iconId != 0;
      if (isIcon) {
        EXPECT_NE(SendMessageW(control, STM_GETICON, 0, 0), 0) << "the icon static shows nothing";
      } else {
        EXPECT_EQ(WideText(control), WideFromUtf8(item.text));
      }
      // An icon static takes the size of its icon.
      ExpectRect(PlacedRect(window, control), DialogUnits(window, item.x, item.y, item.cx, item.cy),
                 !isIcon);
      control = GetWindow(control, GW_HWNDNEXT);
    }
    EXPECT_EQ(control, nullptr) << "more controls than the template";
  });
  EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogTemplateTest,
                         testing::Values(TemplateCase{"calculator", IDD_CALCULATOR},
                                         TemplateCase{"about_box", IDD_ABOUT_BOX}),
                         testing::PrintToStringParamName());

// The font block as Windows reads it: the system may pick the character set itself (Wine
// does), so the window alone would not show a wrong one.
TEST(DialogTemplateTest, FontBlockCarriesSizeWeightItalicAndCharacterSet) {
  for (const DialogTemplate* layout : kAppResources.dialogs) {
    SCOPED_TRACE(layout->id);
    const std::vector<WORD> words = BuildDialogTemplate(*layout);
    const std::wstring caption = WideFromUtf8(layout->caption);
    // dlgVer, signature, helpID, exStyle, style, cDlgItems, x, y, cx, cy, menu, class.
    std::size_t at = 15;
    ASSERT_GT(words.size(), at + caption.size() + 4);
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], 0xFFFF);
    EXPECT_EQ(words[6] | (static_cast<DWORD>(words[7]) << 16), layout->style);
    EXPECT_EQ(words[8], layout->items.size());
    at += caption.size() + 1;
    EXPECT_EQ(words[at], layout->font.pointSize);
    EXPECT_EQ(words[at + 1], layout->font.weight);
    EXPECT_EQ(words[at + 2] & 0xFF, layout->font.italic ? 1 : 0);
    EXPECT_EQ(words[at + 2] >> 8, layout->font.charset);
    const std::wstring face = WideFromUtf8(layout->font.face);
    EXPECT_EQ(std::wstring(words.begin() + static_cast<std::ptrdiff_t>(at + 3),
                           words.begin() + static_cast<std::ptrdiff_t>(at + 3 + face.size())),
              face);
  }
}

TEST(DialogTemplateTest, UnknownTemplateRunsNothing) {
  CDialog dialog(4711);
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

}  // namespace
