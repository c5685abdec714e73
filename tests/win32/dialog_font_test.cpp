#include "platform/win32/dialog_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"
#include "res/resource.h"
#include "tests/win32/win32_test_support.h"
#include "ui/about_dlg.h"
#include "ui/planner_dlg.h"
#include "ui/varnodel_dlg.h"

// The dialogs' texts are readable wherever a Japanese font is installed: a template face that
// is missing gives way to an installed face of its kind, then to any Japanese face.

namespace {

struct ChoiceCase {
  const char* name;
  std::wstring templateFace;
  // The faces that show the texts, and the Japanese faces the system lists.
  std::set<std::wstring> showing;
  std::vector<std::wstring> installed;
  std::wstring chosen;
};

class ChooseFaceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseFaceTest, PicksTheFirstFaceThatShowsTheTexts) {
  const ChoiceCase& c = GetParam();
  int enumerations = 0;
  const std::wstring chosen = ChooseFace(
      c.templateFace,
      [&](std::wstring_view face) { return c.showing.contains(std::wstring(face)); },
      [&] {
        ++enumerations;
        return c.installed;
      });
  EXPECT_EQ(chosen, c.chosen);
  // The installed faces are listed only when no face of the template's kind shows the texts.
  const bool ofItsKind =
      c.showing.contains(c.templateFace) ||
      std::any_of(FallbackFaces(c.templateFace).begin(), FallbackFaces(c.templateFace).end(),
                  [&](std::wstring_view face) { return c.showing.contains(std::wstring(face)); });
  EXPECT_EQ(enumerations, ofItsKind ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ChooseFaceTest,
    testing::Values(
        ChoiceCase{"TemplateFaceInstalled",
                   L"ＭＳ Ｐ明朝",
                   {L"ＭＳ Ｐ明朝", L"IPAPMincho"},
                   {},
                   L"ＭＳ Ｐ明朝"},
        ChoiceCase{"MinchoBeforeGothic",
                   L"ＭＳ Ｐ明朝",
                   {L"IPAPGothic", L"IPAPMincho"},
                   {},
                   L"IPAPMincho"},
        ChoiceCase{"WindowsMinchoBeforeIpa",
                   L"ＭＳ Ｐ明朝",
                   {L"IPAMincho", L"ＭＳ 明朝"},
                   {},
                   L"ＭＳ 明朝"},
        ChoiceCase{"JapaneseNameOfIpa", L"ＭＳ Ｐ明朝", {L"IPA P明朝"}, {}, L"IPA P明朝"},
        ChoiceCase{
            "GothicUiFirst", L"MS UI Gothic", {L"IPAPGothic", L"Meiryo UI"}, {}, L"Meiryo UI"},
        ChoiceCase{
            "GothicNotMincho", L"MS UI Gothic", {L"IPAPMincho", L"IPAGothic"}, {}, L"IPAGothic"},
        ChoiceCase{"AnyJapaneseFace",
                   L"MS UI Gothic",
                   {L"Some JP Font"},
                   {L"Latin Only", L"Some JP Font"},
                   L"Some JP Font"},
        ChoiceCase{"NoFaceAtAll", L"ＭＳ Ｐ明朝", {}, {L"Latin Only"}, L""}),
    [](const testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

std::string Utf8(const std::wstring& text);

struct FitCase {
  const char* name;
  std::wstring templateFace;
  // How each face comes out; a face not listed shows nothing.
  std::map<std::wstring, FaceFit> fits;
  std::vector<std::wstring> installed;
  std::wstring chosen;
};

constexpr FaceFit kFits{true, true, 0.9};
constexpr FaceFit kTooNarrow{true, true, 1.2};    // a fixed-pitch face in a proportional's place
constexpr FaceFit kTooTall{true, false, 0.5};     // a mathematical face: lines twice its size
constexpr FaceFit kNoGlyphs{false, true, 0.5};

class ChooseFittingFaceTest : public testing::TestWithParam<FitCase> {};

TEST_P(ChooseFittingFaceTest, TakesAFaceOnlyWhereEveryTextFits) {
  const FitCase& c = GetParam();
  const std::wstring chosen = ChooseFittingFace(
      c.templateFace,
      [&](std::wstring_view face) {
        const auto found = c.fits.find(std::wstring(face));
        return found != c.fits.end() ? found->second : FaceFit{};
      },
      [&] { return c.installed; });
  EXPECT_EQ(Utf8(chosen), Utf8(c.chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ChooseFittingFaceTest,
    testing::Values(
        FitCase{"TemplateFaceFits", L"ＭＳ Ｐ明朝", {{L"ＭＳ Ｐ明朝", kFits}}, {}, L"ＭＳ Ｐ明朝"},
        FitCase{"MappedTemplateFaceTooNarrow",
                L"ＭＳ Ｐ明朝",
                {{L"ＭＳ Ｐ明朝", kTooNarrow}, {L"IPAPMincho", kFits}},
                {},
                L"IPAPMincho"},
        FitCase{"NextOfItsKindWhereTheFirstIsNarrow",
                L"ＭＳ Ｐ明朝",
                {{L"ＭＳ Ｐ明朝", kNoGlyphs}, {L"ＭＳ 明朝", kTooNarrow}, {L"IPAMincho", kFits}},
                {},
                L"IPAMincho"},
        FitCase{"NeverALineHeightOutOfProportion",
                L"MS UI Gothic",
                {{L"MS UI Gothic", kTooTall}, {L"Other JP", kFits}},
                {L"Other JP"},
                L"Other JP"},
        FitCase{"BestFitWhenNoneFits",
                L"ＭＳ Ｐ明朝",
                {{L"ＭＳ Ｐ明朝", FaceFit{true, true, 1.3}},
                 {L"IPAMincho", FaceFit{true, true, 1.05}},
                 {L"Math", FaceFit{true, false, 0.8}}},
                {L"Math"},
                L"IPAMincho"},
        FitCase{"OutOfProportionOnlyWhenNothingElseShows",
                L"MS UI Gothic",
                {{L"Math", kTooTall}},
                {L"Latin Only", L"Math"},
                L"Math"},
        FitCase{"NoFaceShows", L"ＭＳ Ｐ明朝", {{L"Latin", kNoGlyphs}}, {L"Latin"}, L""}),
    [](const testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

// The characters of `text` that the font `font` has no glyph for.
std::wstring MissingGlyphs(HFONT font, const std::wstring& text) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size() + 1);
  GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                   GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, previous);
  DeleteDC(dc);
  std::wstring missing;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (glyphs[i] == 0xFFFF) missing += text[i];
  }
  return missing;
}

std::string Utf8(const std::wstring& text) {
  std::string out(text.size() * 3 + 1, '\0');
  out.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                          static_cast<int>(out.size()), nullptr, nullptr)));
  return out;
}

// A static or a button of a dialog, with its class name.
struct TextControl {
  HWND control;
  std::wstring kind;  // L"Static" or L"Button"
};

// The statics other than icons and the buttons of `dialog`, in the order of its children.
std::vector<TextControl> TextControls(HWND dialog) {
  std::vector<TextControl> controls;
  for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
       control = GetWindow(control, GW_HWNDNEXT)) {
    wchar_t className[32] = {};
    GetClassNameW(control, className, 32);
    const std::wstring kind = className;
    if (kind != L"Static" && kind != L"Button") continue;
    const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) continue;
    controls.push_back({control, kind});
  }
  return controls;
}

// The font `control` draws with: its own, else the system font.
HFONT DrawingFont(HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  return font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// Every static and button of `dialog` that has a text has a glyph for each of its characters in
// the font the control really draws with. Returns how many texts were looked at: those of the
// template at least, and those a dialog writes into its statics as it opens.
int ExpectEveryTextHasGlyphs(HWND dialog) {
  int looked = 0;
  for (const auto& [control, kind] : TextControls(dialog)) {
    const std::wstring text = WideText(control);
    if (text.empty()) continue;
    ++looked;
    const HFONT font = DrawingFont(control);
    wchar_t face[LF_FACESIZE] = {};
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    DeleteDC(dc);
    EXPECT_EQ(MissingGlyphs(font, text), L"")
        << "control " << GetDlgCtrlID(control) << " \"" << Utf8(text) << "\" in " << Utf8(face);
  }
  return looked;
}

// Every static and button text of `dialog` fits its control, measured in the font the control
// really draws with (a push button's frame and margins aside), and the window fits a screen of
// 1280 x 800. Returns how many texts were measured.
int ExpectEveryTextFits(HWND dialog) {
  RECT window = {};
  GetWindowRect(dialog, &window);
  EXPECT_LE(window.right - window.left, 1280);
  EXPECT_LE(window.bottom - window.top, 800);
  int measured = 0;
  for (const auto& [control, kind] : TextControls(dialog)) {
    std::wstring text;
    for (const wchar_t c : WideText(control)) {
      if (c != L'&') text += c;
    }
    if (text.empty()) continue;
    ++measured;
    const HFONT font = DrawingFont(control);
    const HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    RECT client = {};
    GetClientRect(control, &client);
    int room = client.right - client.left;
    if (kind == L"Button") room -= 2 * GetSystemMetrics(SM_CXEDGE) + 4;
    const int lines = kind == L"Static" && metrics.tmHeight > 0
                          ? std::max<int>(1, (client.bottom - client.top) / metrics.tmHeight)
                          : 1;
    EXPECT_LE(extent.cx, room * lines)
        << "control " << GetDlgCtrlID(control) << " \"" << Utf8(text) << "\"";
  }
  return measured;
}

// The statics and buttons of template `id` that have a text.
int TextsOf(int id) {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(id);
  if (dialogTemplate == nullptr) return -1;
  return static_cast<int>(std::count_if(dialogTemplate->items.begin(), dialogTemplate->items.end(),
                                        [](const DialogItemTemplate& item) {
                                          return item.controlClass != ControlClass::kEdit &&
                                                 !item.text.empty();
                                        }));
}

TEST(DialogFontTest, EveryTextOfTheCalculatorHasItsGlyphs) {
  CVarnodelDlg calculator;
  RunModal(calculator, [](HWND window) {
    EXPECT_GE(ExpectEveryTextHasGlyphs(window), TextsOf(IDD_CALCULATOR));
    EXPECT_GE(ExpectEveryTextFits(window), TextsOf(IDD_CALCULATOR));
  });
}

TEST(DialogFontTest, EveryTextOfTheAboutBoxHasItsGlyphs) {
  CAboutDlg about;
  RunModal(about, [](HWND window) {
    EXPECT_GE(ExpectEveryTextHasGlyphs(window), TextsOf(IDD_ABOUT_BOX));
    EXPECT_GE(ExpectEveryTextFits(window), TextsOf(IDD_ABOUT_BOX));
  });
}

TEST(DialogFontTest, EveryTextOfThePlannerHasItsGlyphs) {
  CPlannerDlg planner("1", "319", "319");
  RunModal(planner, [](HWND window) {
    EXPECT_GE(ExpectEveryTextHasGlyphs(window), TextsOf(IDD_PLANNER));
    EXPECT_GE(ExpectEveryTextFits(window), TextsOf(IDD_PLANNER));
  });
}

// The entries the calculator appends to its system menu: where the system's menu font has the
// glyphs of an entry's text it is an ordinary string entry; where it has not, the entry is
// owner-drawn, keeps its string, has a size, and answers its access key (WM_MENUCHAR, which
// Windows asks for an owner-drawn entry). Either way the key opens what the entry names.
struct MenuEntryCase {
  UINT command;
  std::wstring text;
  wchar_t key;
};

LOGFONTW MenuFont() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  return metrics.lfMenuFont;
}

int PositionOf(HMENU menu, UINT command) {
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    if (GetMenuItemID(menu, position) == command) return position;
  }
  return -1;
}

TEST(DialogFontTest, SystemMenuEntriesAreOwnerDrawnWhereTheMenuFontLacksTheirGlyphs) {
  const std::vector<MenuEntryCase> entries = {
      {ID_SYS_PLANNER, L"当選計画(&P)...", L'p'},
      {ID_SYS_INFER, L"設定判別(&I)...", L'i'},
      {ID_SYS_ABOUT, L"バージョン情報 Varnodel(&A)...", L'a'},
  };
  const HFONT menuFont = [] {
    const LOGFONTW font = MenuFont();
    return CreateFontIndirectW(&font);
  }();
  RunCalculatorWithSystemMenu([&](HWND window, HMENU menu) {
    for (const MenuEntryCase& entry : entries) {
      const int position = PositionOf(menu, entry.command);
      ASSERT_GE(position, 0) << entry.command;
      wchar_t text[128] = {};
      GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
      EXPECT_EQ(std::wstring(text), entry.text);
      MENUITEMINFOW info = {};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_FTYPE | MIIM_DATA;
      ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info));
      const bool menuFontShows = MissingGlyphs(menuFont, entry.text).empty();
      EXPECT_EQ((info.fType & MFT_OWNERDRAW) != 0, !menuFontShows) << Utf8(entry.text);
      if (menuFontShows) continue;

      MEASUREITEMSTRUCT measured = {};
      measured.CtlType = ODT_MENU;
      measured.itemID = entry.command;
      measured.itemData = info.dwItemData;
      EXPECT_TRUE(SendMessageW(window, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measured)));
      EXPECT_GT(measured.itemWidth, 0u);
      EXPECT_GT(measured.itemHeight, 0u);
      for (const wchar_t key : {entry.key, static_cast<wchar_t>(entry.key - L'a' + L'A')}) {
        EXPECT_EQ(SendMessageW(window, WM_MENUCHAR, MAKEWPARAM(key, MF_SYSMENU),
                               reinterpret_cast<LPARAM>(menu)),
                  MAKELRESULT(position, MNC_EXECUTE))
            << Utf8(entry.text);
      }
    }
    // A key that is no entry's is left to the system.
    EXPECT_NE(HIWORD(SendMessageW(window, WM_MENUCHAR, MAKEWPARAM(L'q', MF_SYSMENU),
                                  reinterpret_cast<LPARAM>(menu))),
              MNC_EXECUTE);

    // Alt+Space opens the system menu; the planner entry's key opens the planner. (Under Wine
    // the About entry's key is also that of Wine's own entry above it, which the menu takes.)
    std::wstring title;
    WhenMenuOpens([&](HWND) {
      WhenOwnedDialogOpens(window, [&](HWND planner) {
        title = WideText(planner);
        PressKey(planner, Control(planner, IDC_PLAN_WINS), VK_ESCAPE);
      });
      PostMessageW(window, WM_CHAR, L'p', 0);
    });
    SendMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, L' ');
    PumpMessages(window);
    EXPECT_EQ(title, L"当選計画 Varnodel");
  });
  DeleteObject(menuFont);
}

}  // namespace
