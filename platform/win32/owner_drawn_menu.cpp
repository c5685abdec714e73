#include "platform/win32/owner_drawn_menu.h"

#include <algorithm>
#include <list>
#include <map>
#include <string_view>

#include "platform/win32/dialog_font.h"

namespace {

// An owner-drawn entry's text and the face it is drawn in; entries carry the address of theirs
// as their item data. Each pair is kept once for the whole process, so an entry never outlives
// the record it points at.
struct OwnerDrawnEntry {
  std::wstring text;
  std::wstring face;
};

std::list<OwnerDrawnEntry>& Entries() {
  static std::list<OwnerDrawnEntry> entries;
  return entries;
}

const OwnerDrawnEntry* KeepEntry(const std::wstring& text, const std::wstring& face) {
  std::list<OwnerDrawnEntry>& entries = Entries();
  const auto known = std::find_if(entries.begin(), entries.end(), [&](const OwnerDrawnEntry& e) {
    return e.text == text && e.face == face;
  });
  if (known != entries.end()) return &*known;
  return &entries.emplace_back(OwnerDrawnEntry{text, face});
}

// The record `itemData` points at, when it is one of ours.
const OwnerDrawnEntry* EntryOf(ULONG_PTR itemData) {
  for (const OwnerDrawnEntry& entry : Entries()) {
    if (reinterpret_cast<ULONG_PTR>(&entry) == itemData) return &entry;
  }
  return nullptr;
}

bool MenuFont(LOGFONTW& font) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return false;
  font = metrics.lfMenuFont;
  return true;
}

// The face `text` is drawn in instead of the menu font's, or empty when the menu font shows
// it (or no face does). Asked once per menu face and text.
std::wstring ReplacementFace(const LOGFONTW& menuFont, const std::wstring& text) {
  static std::map<std::wstring, std::wstring> chosen;
  const std::wstring key = std::wstring(menuFont.lfFaceName) + L'\n' + text;
  if (const auto known = chosen.find(key); known != chosen.end()) return known->second;
  std::wstring face = FaceInPlaceOf(menuFont, text);
  chosen.emplace(key, face);
  return face;
}

// The menu font in `entry`'s face; the caller deletes it.
HFONT EntryFont(const OwnerDrawnEntry& entry) {
  LOGFONTW font = {};
  if (!MenuFont(font)) return nullptr;
  SetFace(font, entry.face);
  font.lfCharSet = DEFAULT_CHARSET;
  return CreateFontIndirectW(&font);
}

// The room left of the text, where the menu draws its check marks, and right of it.
int LeadingRoom() { return GetSystemMetrics(SM_CXMENUCHECK) + 2; }
int TrailingRoom() { return GetSystemMetrics(SM_CXMENUCHECK); }

void Measure(MEASUREITEMSTRUCT& item, const OwnerDrawnEntry& entry) {
  const HDC dc = GetDC(nullptr);
  const HFONT font = EntryFont(entry);
  const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
  RECT extent = {};
  DrawTextW(dc, entry.text.c_str(), static_cast<int>(entry.text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
  if (previous != nullptr) SelectObject(dc, previous);
  if (font != nullptr) DeleteObject(font);
  ReleaseDC(nullptr, dc);
  item.itemWidth = static_cast<UINT>(LeadingRoom() + (extent.right - extent.left) + TrailingRoom());
  item.itemHeight = static_cast<UINT>(
      std::max<LONG>(extent.bottom - extent.top + 4, GetSystemMetrics(SM_CYMENU)));
}

void Draw(const DRAWITEMSTRUCT& item, const OwnerDrawnEntry& entry) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
  BOOL flat = FALSE;
  SystemParametersInfoW(SPI_GETFLATMENU, 0, &flat, 0);
  const int background = !selected ? COLOR_MENU : flat ? COLOR_MENUHILIGHT : COLOR_HIGHLIGHT;
  const int foreground = disabled   ? COLOR_GRAYTEXT
                         : selected ? COLOR_HIGHLIGHTTEXT
                                    : COLOR_MENUTEXT;
  const HDC dc = item.hDC;
  RECT area = item.rcItem;
  FillRect(dc, &area, GetSysColorBrush(background));
  const HFONT font = EntryFont(entry);
  const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF previousColour = SetTextColor(dc, GetSysColor(foreground));
  area.left += LeadingRoom();
  // The access key is underlined unless the system hides keyboard cues for this menu.
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  if ((item.itemState & ODS_NOACCEL) != 0) format |= DT_HIDEPREFIX;
  DrawTextW(dc, entry.text.c_str(), static_cast<int>(entry.text.size()), &area, format);
  SetTextColor(dc, previousColour);
  SetBkMode(dc, previousMode);
  if (previous != nullptr) SelectObject(dc, previous);
  if (font != nullptr) DeleteObject(font);
}

// The access key of `text`: the character after the first "&" that is not "&&", or 0.
wchar_t AccessKey(std::wstring_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != L'&') continue;
    if (text[i + 1] != L'&') return text[i + 1];
    ++i;
  }
  return 0;
}

wchar_t Upper(wchar_t c) {
  return static_cast<wchar_t>(
      reinterpret_cast<ULONG_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(c)))));
}

// The position in `menu` of the owner-drawn entry whose access key is `key`, or -1.
int EntryWithKey(HMENU menu, wchar_t key) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) continue;
    if ((info.fType & MFT_OWNERDRAW) == 0) continue;
    const OwnerDrawnEntry* entry = EntryOf(info.dwItemData);
    if (entry == nullptr) continue;
    const wchar_t entryKey = AccessKey(entry->text);
    if (entryKey != 0 && Upper(entryKey) == Upper(key)) return position;
  }
  return -1;
}

}  // namespace

bool AppendReadableMenuEntry(HMENU menu, UINT_PTR id, const std::wstring& text) {
  LOGFONTW menuFont = {};
  const std::wstring face = MenuFont(menuFont) ? ReplacementFace(menuFont, text) : std::wstring();
  if (face.empty()) return AppendMenuW(menu, MF_STRING, id, text.c_str()) != FALSE;
  std::wstring kept = text;
  MENUITEMINFOW info = {};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_DATA;
  info.fType = MFT_OWNERDRAW;
  info.wID = static_cast<UINT>(id);
  info.dwTypeData = kept.data();
  info.dwItemData = reinterpret_cast<ULONG_PTR>(KeepEntry(text, face));
  return InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info) != FALSE;
}

bool AnswerOwnerDrawnMenu(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_MEASUREITEM: {
      auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (wParam != 0 || item.CtlType != ODT_MENU) return false;
      const OwnerDrawnEntry* entry = EntryOf(item.itemData);
      if (entry == nullptr) return false;
      Measure(item, *entry);
      result = TRUE;
      return true;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (wParam != 0 || item.CtlType != ODT_MENU) return false;
      const OwnerDrawnEntry* entry = EntryOf(item.itemData);
      if (entry == nullptr) return false;
      Draw(item, *entry);
      result = TRUE;
      return true;
    }
    case WM_MENUCHAR: {
      const int position =
          EntryWithKey(reinterpret_cast<HMENU>(lParam), static_cast<wchar_t>(LOWORD(wParam)));
      if (position < 0) return false;
      result = MAKELRESULT(position, MNC_EXECUTE);
      return true;
    }
    default:
      return false;
  }
}
