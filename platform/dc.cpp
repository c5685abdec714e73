/*
 * Keeps the drawing state of a device context (position, colours, background mode) and passes the
 * backend what a drawing call needs of it. That state lives in the object, not behind the handle,
 * so Attach and Detach leave it as it is. Byte texts become UTF-16 before the backend draws or
 * measures them.
 */
#include "platform/dc.h"

#include <span>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/codepage/codepage.h"

namespace {

// `nCount` sets the length, so the text needs no terminator. A null pointer or a count of 0 or
// less gives an empty text; a negative count cast to size_t would become a huge length.
std::u16string TextOf(LPCTSTR lpszString, int nCount) {
  if (lpszString == nullptr || nCount <= 0) return {};
  return Cp932ToUtf16(std::string_view(lpszString, static_cast<std::size_t>(nCount)));
}

}  // namespace

CDC::CDC() = default;

CDC::~CDC() = default;

BOOL CDC::Attach(HDC hDC) {
  if (m_hDC != nullptr || hDC == nullptr) return FALSE;
  m_hDC = hDC;
  return TRUE;
}

HDC CDC::Detach() {
  const HDC hDC = m_hDC;
  m_hDC = nullptr;
  return hDC;
}

HDC CDC::GetSafeHdc() const { return m_hDC; }

POINT CDC::MoveTo(int x, int y) {
  if (m_hDC == nullptr) return {};
  const POINT previous = m_position;
  m_position = POINT{x, y};
  return previous;
}

BOOL CDC::LineTo(int x, int y) {
  if (m_hDC == nullptr) return FALSE;
  const POINT line[] = {m_position, POINT{x, y}};
  backend::DrawPolyline(m_hDC, line, m_penColour);
  // The end is the next start: from (0, 0), LineTo(10, 0) then LineTo(10, 5) draws the corner
  // pixel once, with the second line.
  m_position = line[1];
  return TRUE;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
  if (m_hDC == nullptr || lpPoints == nullptr || nCount < 2) return FALSE;
  backend::DrawPolyline(m_hDC, std::span(lpPoints, static_cast<std::size_t>(nCount)), m_penColour);
  return TRUE;
}

COLORREF CDC::SetDCPenColor(COLORREF crColor) {
  if (m_hDC == nullptr) return 0;
  const COLORREF previous = m_penColour;
  m_penColour = crColor;
  return previous;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  if (m_hDC == nullptr || lpRect == nullptr) return;
  backend::FillRectangle(m_hDC, *lpRect, clr);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
  if (m_hDC == nullptr) return 0;
  const COLORREF previous = m_textColour;
  m_textColour = crColor;
  return previous;
}

int CDC::SetBkMode(int nBkMode) {
  if (m_hDC == nullptr || (nBkMode != TRANSPARENT && nBkMode != OPAQUE)) return 0;
  const int previous = m_bkMode;
  m_bkMode = nBkMode;
  return previous;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
  if (m_hDC == nullptr) return FALSE;
  backend::DrawTextLine(m_hDC, x, y, TextOf(lpszString, nCount), m_textColour,
                        m_bkMode == OPAQUE);
  return TRUE;
}

SIZE CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  if (m_hDC == nullptr) return {};
  return backend::MeasureText(m_hDC, TextOf(lpszString, nCount));
}
