#include "platform/dc.h"

#include <string>
#include <string_view>

#include "platform/win32/wide_text.h"

namespace {

std::wstring WideOf(LPCTSTR lpszString, int nCount) {
  if (lpszString == nullptr || nCount <= 0) return {};
  return WideFromCp932(std::string_view(lpszString, static_cast<std::size_t>(nCount)));
}

// Text is drawn in the font of the window the context draws on, as the dialog shows it.
void SelectWindowFont(HDC hDC) {
  const HWND hWnd = WindowFromDC(hDC);
  if (hWnd == nullptr) return;
  if (const auto font = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0))) {
    SelectObject(hDC, font);
  }
}

}  // namespace

POINT CDC::MoveTo(int x, int y) {
  POINT previous = {};
  if (m_hDC != nullptr) MoveToEx(m_hDC, x, y, &previous);
  return previous;
}

BOOL CDC::LineTo(int x, int y) { return m_hDC != nullptr ? ::LineTo(m_hDC, x, y) : FALSE; }

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
  if (m_hDC == nullptr || lpPoints == nullptr || nCount < 2) return FALSE;
  return ::Polyline(m_hDC, lpPoints, nCount);
}

COLORREF CDC::SetDCPenColor(COLORREF crColor) {
  if (m_hDC == nullptr) return 0;
  // The device context's own pen, whose colour the context keeps.
  SelectObject(m_hDC, GetStockObject(DC_PEN));
  return ::SetDCPenColor(m_hDC, crColor);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  if (m_hDC == nullptr || lpRect == nullptr) return;
  const COLORREF previous = SetBkColor(m_hDC, clr);
  ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
  SetBkColor(m_hDC, previous);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
  return m_hDC != nullptr ? ::SetTextColor(m_hDC, crColor) : 0;
}

int CDC::SetBkMode(int nBkMode) {
  if (m_hDC == nullptr || (nBkMode != TRANSPARENT && nBkMode != OPAQUE)) return 0;
  return ::SetBkMode(m_hDC, nBkMode);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
  if (m_hDC == nullptr) return FALSE;
  const std::wstring text = WideOf(lpszString, nCount);
  SelectWindowFont(m_hDC);
  return TextOutW(m_hDC, x, y, text.c_str(), static_cast<int>(text.size()));
}

SIZE CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  SIZE size = {};
  if (m_hDC == nullptr) return size;
  const std::wstring text = WideOf(lpszString, nCount);
  SelectWindowFont(m_hDC);
  GetTextExtentPoint32W(m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}
