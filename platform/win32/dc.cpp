#include <string>

#include "platform/backend.h"
#include "platform/win32/wide_text.h"

namespace {

// Text is drawn in the font of the window the context draws on, as the dialog shows it.
void SelectWindowFont(HDC hDC) {
  const HWND hWnd = WindowFromDC(hDC);
  if (hWnd == nullptr) return;
  if (const auto font = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0))) {
    SelectObject(hDC, font);
  }
}

}  // namespace

namespace backend {

void DrawPolyline(HDC hDC, std::span<const POINT> points, COLORREF colour) {
  // The device context's own pen, whose colour the context keeps.
  SelectObject(hDC, GetStockObject(DC_PEN));
  SetDCPenColor(hDC, colour);
  ::Polyline(hDC, points.data(), static_cast<int>(points.size()));
}

void FillRectangle(HDC hDC, const RECT& rect, COLORREF colour) {
  const COLORREF previous = SetBkColor(hDC, colour);
  ExtTextOutW(hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  SetBkColor(hDC, previous);
}

void DrawTextLine(HDC hDC, int x, int y, std::u16string_view text, COLORREF colour, bool opaque) {
  const std::wstring wide = WideFromUtf16(text);
  SelectWindowFont(hDC);
  ::SetTextColor(hDC, colour);
  ::SetBkMode(hDC, opaque ? OPAQUE : TRANSPARENT);
  ::SetBkColor(hDC, RGB(255, 255, 255));
  TextOutW(hDC, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

SIZE MeasureText(HDC hDC, std::u16string_view text) {
  const std::wstring wide = WideFromUtf16(text);
  SelectWindowFont(hDC);
  SIZE size = {};
  GetTextExtentPoint32W(hDC, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size;
}

}  // namespace backend
