/*
 * Picks the font face a dialog is built with, so that its Japanese texts have glyphs and fit their
 * controls. DialogFace has ChooseFittingFace try the template's own face, then a fixed list in the
 * same style, then the installed families, each measured by MeasureFace, and keeps the answer for
 * that template. The two Choose functions hold only the search order and get measuring and
 * enumeration as callbacks, so they make no GDI calls of their own. FaceInPlaceOf is the shorter
 * path for a ready LOGFONTW: it asks about glyphs, not about room.
 */
#include "platform/win32/dialog_font.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

#include "platform/resource_table.h"
#include "platform/win32/wide_text.h"
#include "platform/win_app.h"

namespace {

// Tried from first to last, so the order is the preference. The array size has to match the names:
// a size too large would add empty names, which would be tried as faces.
constexpr std::array<std::wstring_view, 16> kMinchoFaces = {
    L"ＭＳ Ｐ明朝", L"MS PMincho", L"ＭＳ 明朝",         L"MS Mincho",     L"游明朝",
    L"Yu Mincho",   L"IPAPMincho", L"IPA P明朝",         L"IPAMincho",     L"IPA明朝",
    L"IPAexMincho", L"IPAex明朝",  L"Noto Serif CJK JP", L"Noto Serif JP", L"Source Han Serif",
    L"源ノ明朝",
};

constexpr std::array<std::wstring_view, 20> kGothicUiFaces = {
    L"MS UI Gothic", L"Meiryo UI",     L"Yu Gothic UI",     L"ＭＳ Ｐゴシック", L"MS PGothic",
    L"メイリオ",     L"Meiryo",        L"游ゴシック",       L"Yu Gothic",       L"ＭＳ ゴシック",
    L"MS Gothic",    L"IPAPGothic",    L"IPA Pゴシック",    L"IPAGothic",       L"IPAゴシック",
    L"IPAexGothic",  L"IPAexゴシック", L"Noto Sans CJK JP", L"Noto Sans JP",    L"Source Han Sans",
};

// A case-sensitive search for either spelling anywhere in the name. Whatever lacks both gets the
// gothic list, even a serif face such as "Noto Serif JP".
bool IsMincho(std::wstring_view face) {
  return face.find(L"明朝") != std::wstring_view::npos ||
         face.find(L"Mincho") != std::wstring_view::npos;
}

// The installed families of the Japanese character set, in the system's order, each once;
// the vertical-writing "@" faces left out.
std::vector<std::wstring> InstalledJapaneseFaces() {
  std::vector<std::wstring> faces;
  const HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return faces;
  LOGFONTW wanted = {};
  wanted.lfCharSet = SHIFTJIS_CHARSET;
  struct Collect {
    static int CALLBACK Face(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
      auto& list = *reinterpret_cast<std::vector<std::wstring>*>(found);
      const std::wstring face = font->lfFaceName;
      // The system may report a family more than once, so a name already in the list is skipped.
      if (!face.empty() && face[0] != L'@' &&
          std::find(list.begin(), list.end(), face) == list.end()) {
        list.push_back(face);
      }
      // Zero would stop the enumeration at this font.
      return 1;
    }
  };
  EnumFontFamiliesExW(dc, &wanted, &Collect::Face, reinterpret_cast<LPARAM>(&faces), 0);
  DeleteDC(dc);
  return faces;
}

// The caption and the control texts of a dialog, which its font has to show.
std::wstring DialogTexts(const DialogTemplate& dialogTemplate) {
  // Only which characters occur matters to the glyph check, so the texts are joined without
  // separators.
  std::wstring texts = WideFromUtf8(dialogTemplate.caption);
  for (const DialogItemTemplate& item : dialogTemplate.items) texts += WideFromUtf8(item.text);
  return texts;
}

// Says, once in the process, that no installed font shows the dialogs' Japanese texts.
void SayNoJapaneseFont() {
  static bool said = false;
  if (said) return;
  // Set before the box opens: MessageBoxW dispatches messages while it waits, and a dialog made
  // meanwhile could come back here.
  said = true;
  const StringResource* text = FindStringResource(IDS_NO_JAPANESE_FONT_MESSAGE);
  const std::wstring message = WideFromUtf8(text != nullptr ? text->text : std::string_view());
  const CWinApp* app = AfxGetApp();
  const std::wstring title =
      WideFromCp932(app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "");
  MessageBoxW(nullptr, message.c_str(), title.c_str(), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

}  // namespace

void SetFace(LOGFONTW& font, std::wstring_view face) {
  const std::size_t length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  // Clears the whole name first, as copy_n writes no terminator and the LOGFONTW may be reused:
  // "Meiryo" over "MS UI Gothic" would otherwise read "MeiryoGothic".
  std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), L'\0');
  std::copy_n(face.data(), length, font.lfFaceName);
}

std::span<const std::wstring_view> FallbackFaces(std::wstring_view templateFace) {
  if (IsMincho(templateFace)) return kMinchoFaces;
  return kGothicUiFaces;
}

std::wstring ChooseFace(std::wstring_view templateFace,
                        const std::function<bool(std::wstring_view)>& shows,
                        const std::function<std::vector<std::wstring>()>& installedFaces) {
  // The first face that shows the text wins. The installed families are enumerated only when the
  // template's face and the whole list have failed; an empty result means no face passed.
  if (shows(templateFace)) return std::wstring(templateFace);
  for (const std::wstring_view face : FallbackFaces(templateFace)) {
    if (face != templateFace && shows(face)) return std::wstring(face);
  }
  for (const std::wstring& face : installedFaces()) {
    if (shows(face)) return face;
  }
  return {};
}

bool FaceShows(std::wstring_view face, const DialogFontTemplate& font, std::wstring_view text) {
  LOGFONTW wanted = {};
  const HDC screen = GetDC(nullptr);
  // Negative, so that GDI takes it as the character height without internal leading: 9 points at
  // 96 dpi give -12.
  wanted.lfHeight = -MulDiv(font.pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  wanted.lfWeight = font.weight;
  wanted.lfItalic = font.italic ? TRUE : FALSE;
  // The dialog manager asks for the face in any character set.
  wanted.lfCharSet = DEFAULT_CHARSET;
  SetFace(wanted, face);
  return FontShows(wanted, text);
}

// Asks the font GDI selects for this request, which may be of another family when the named one is
// not installed. A failure to make the font or the context counts as not showing the text.
bool FontShows(const LOGFONTW& font, std::wstring_view text) {
  std::wstring shown;
  for (const wchar_t c : text) {
    // Control characters such as line breaks need no glyph and must not rule a face out.
    if (c >= L' ') shown += c;
  }
  const HFONT made = CreateFontIndirectW(&font);
  const HDC dc = CreateCompatibleDC(nullptr);
  bool all = made != nullptr && dc != nullptr;
  if (all) {
    const HGDIOBJ previous = SelectObject(dc, made);
    std::vector<WORD> glyphs(shown.size() + 1);
    all = GetGlyphIndicesW(dc, shown.c_str(), static_cast<int>(shown.size()), glyphs.data(),
                           GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
    for (std::size_t i = 0; all && i < shown.size(); ++i) all = glyphs[i] != 0xFFFF;
    // The font has to leave the context before it can be deleted.
    SelectObject(dc, previous);
  }
  if (dc != nullptr) DeleteDC(dc);
  if (made != nullptr) DeleteObject(made);
  return all;
}

// Empty both when `font` already shows the text and when no face does: either way there is no
// replacement to use.
std::wstring FaceInPlaceOf(const LOGFONTW& font, std::wstring_view text) {
  if (FontShows(font, text)) return {};
  LOGFONTW candidate = font;
  candidate.lfCharSet = DEFAULT_CHARSET;
  return ChooseFace(
      font.lfFaceName,
      [&](std::wstring_view face) {
        SetFace(candidate, face);
        return FontShows(candidate, text);
      },
      &InstalledJapaneseFaces);
}

std::wstring ChooseFittingFace(std::wstring_view templateFace,
                               const std::function<FaceFit(std::wstring_view)>& measure,
                               const std::function<std::vector<std::wstring>()>& installedFaces) {
  std::wstring best;
  FaceFit bestFit;
  // Whether `fit` is better than the best so far: it shows the texts, in proportion before
  // out of it, then with the smaller worst text.
  const auto better = [&](const FaceFit& fit) {
    // A proportionate face whose worst text is 1.4 beats a disproportionate one at 0.9. Equal
    // faces keep the earlier, since the last comparison is strict.
    if (!fit.shows) return false;
    if (!bestFit.shows) return true;
    if (fit.proportionate != bestFit.proportionate) return fit.proportionate;
    return fit.worst < bestFit.worst;
  };
  // Views, not copies: the names live in the caller's string, the static lists and `installed`,
  // which does not change while it is searched.
  std::vector<std::wstring_view> tried;
  const auto tryFace = [&](std::wstring_view face) {
    // A face tried before did not fit, or the search would have ended there.
    if (std::find(tried.begin(), tried.end(), face) != tried.end()) return false;
    tried.push_back(face);
    const FaceFit fit = measure(face);
    if (better(fit)) {
      best = std::wstring(face);
      bestFit = fit;
    }
    return fit.Fits();
  };
  if (tryFace(templateFace)) return std::wstring(templateFace);
  for (const std::wstring_view face : FallbackFaces(templateFace)) {
    if (tryFace(face)) return std::wstring(face);
  }
  const std::vector<std::wstring> installed = installedFaces();
  for (const std::wstring& face : installed) {
    if (tryFace(face)) return face;
  }
  // No face fits: the best of those that at least show the texts, or empty when none does.
  return best;
}

FaceFit MeasureFace(std::wstring_view face, const DialogTemplate& dialogTemplate) {
  FaceFit fit;
  fit.shows = FaceShows(face, dialogTemplate.font, DialogTexts(dialogTemplate));
  LOGFONTW wanted = {};
  const HDC screen = GetDC(nullptr);
  const int size = MulDiv(dialogTemplate.font.pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
  wanted.lfHeight = -size;
  wanted.lfWeight = dialogTemplate.font.weight;
  wanted.lfItalic = dialogTemplate.font.italic ? TRUE : FALSE;
  wanted.lfCharSet = DEFAULT_CHARSET;
  SetFace(wanted, face);
  const HFONT font = CreateFontIndirectW(&wanted);
  const HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  if (font == nullptr || dc == nullptr) {
    if (dc != nullptr) DeleteDC(dc);
    if (font != nullptr) DeleteObject(font);
    // Ranks behind any real measurement.
    fit.worst = 1e9;
    return fit;
  }
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  // The line height becomes the vertical base unit below, so a face with tall lines would stretch
  // the whole dialog.
  fit.proportionate = size > 0 && metrics.tmHeight <= kMaxLineHeightRatio * size;
  // The dialog manager's base units: the average width of the Latin letters, and the height.
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE letters = {};
  GetTextExtentPoint32W(dc, kLetters, 52, &letters);
  // Half the width per letter pair, rounded: 338 pixels for the 52 letters give 13 per pair, then
  // 14 / 2 = 7.
  const int baseX = (letters.cx / 26 + 1) / 2;
  const int baseY = metrics.tmHeight;
  for (const DialogItemTemplate& item : dialogTemplate.items) {
    if (item.controlClass == ControlClass::kEdit || item.text.empty() || item.iconId != 0) continue;
    // What the control shows: "&&" as "&", an access key's "&" left out.
    std::wstring shown;
    const std::wstring text = WideFromUtf8(item.text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Steps onto the character after the mark, which is then copied: "A&&B" gives "A&B" and
      // "(&C)" gives "(C)". A lone mark at the very end stays.
      if (text[i] == L'&' && i + 1 < text.size()) ++i;
      shown += text[i];
    }
    SIZE extent = {};
    GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
    // Horizontal units are quarters of the base width: cx 50 with a base of 6 is 75 pixels.
    int room = MulDiv(item.cx, baseX, 4);
    // A push button's frame and its text's margins.
    if (item.controlClass == ControlClass::kButton) room -= 2 * GetSystemMetrics(SM_CXEDGE) + 4;
    const int height = MulDiv(item.cy, baseY, 8);
    const bool wraps = item.controlClass == ControlClass::kStatic &&
                       (item.style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP &&
                       (item.style & SS_TYPEMASK) != SS_SIMPLE;
    // Whole lines that fit the height, at least one: cy 16 with a line height of 12 is 24 pixels,
    // so two lines.
    const int lines =
        wraps && metrics.tmHeight > 0 ? std::max(1, height / static_cast<int>(metrics.tmHeight)) : 1;
    // Without this, zero room would divide by zero and negative room would pass for an excellent
    // fit.
    if (room <= 0) {
      fit.worst = std::max(fit.worst, 1e9);
      continue;
    }
    // Text width over the room of all lines, the worst control deciding: 150 pixels in two lines
    // of 75 give 1.0, exactly full.
    fit.worst = std::max(fit.worst, static_cast<double>(extent.cx) / (static_cast<double>(room) * lines));
  }
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(font);
  return fit;
}

std::wstring DialogFace(const DialogTemplate& dialogTemplate) {
  // Keyed by address, so a template has to stay in place, unchanged, for the life of the process.
  // Pass the resource's own template, not a local copy, whose address a later one could reuse.
  static std::map<const DialogTemplate*, std::wstring> chosen;
  if (const auto known = chosen.find(&dialogTemplate); known != chosen.end()) {
    return known->second;
  }
  const std::wstring templateFace = WideFromUtf8(dialogTemplate.font.face);
  std::wstring face = ChooseFittingFace(
      templateFace,
      [&](std::wstring_view candidate) { return MeasureFace(candidate, dialogTemplate); },
      &InstalledJapaneseFaces);
  if (face.empty()) {
    SayNoJapaneseFont();
    // The template's face is remembered too, so later dialogs from this template skip the search.
    face = templateFace;
  }
  chosen.emplace(&dialogTemplate, face);
  return face;
}
