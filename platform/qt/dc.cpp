#include "platform/dc.h"

#include <QFontMetrics>
#include <QLine>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <string_view>

#include "platform/qt/ansi_text.h"
#include "platform/qt/device_context.h"

namespace {

QColor ColourOf(COLORREF colour) {
  return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF ColourRef(const QColor& colour) {
  return RGB(colour.red(), colour.green(), colour.blue());
}

QString TextOf(LPCTSTR lpszString, int nCount) {
  if (lpszString == nullptr || nCount <= 0) return {};
  return FromAnsi(std::string_view(lpszString, static_cast<std::size_t>(nCount)));
}

// A one-pixel pen that leaves the lines' ends as they are.
QPen LinePen(const DeviceContext& dc) {
  QPen pen(dc.penColour, 1);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

}  // namespace

POINT CDC::MoveTo(int x, int y) {
  if (m_hDC == nullptr) return {};
  const POINT previous{m_hDC->position.x(), m_hDC->position.y()};
  m_hDC->position = QPoint(x, y);
  return previous;
}

BOOL CDC::LineTo(int x, int y) {
  if (m_hDC == nullptr) return FALSE;
  m_hDC->painter.setPen(LinePen(*m_hDC));
  m_hDC->painter.drawLine(QLine(m_hDC->position, QPoint(x, y)));
  m_hDC->position = QPoint(x, y);
  return TRUE;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
  if (m_hDC == nullptr || lpPoints == nullptr || nCount < 2) return FALSE;
  QPolygon polygon(nCount);
  for (int i = 0; i < nCount; ++i) polygon.setPoint(i, lpPoints[i].x, lpPoints[i].y);
  m_hDC->painter.setPen(LinePen(*m_hDC));
  m_hDC->painter.drawPolyline(polygon);
  return TRUE;
}

COLORREF CDC::SetDCPenColor(COLORREF crColor) {
  if (m_hDC == nullptr) return 0;
  const COLORREF previous = ColourRef(m_hDC->penColour);
  m_hDC->penColour = ColourOf(crColor);
  return previous;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  if (m_hDC == nullptr || lpRect == nullptr) return;
  m_hDC->painter.fillRect(QRect(QPoint(lpRect->left, lpRect->top),
                                QPoint(lpRect->right - 1, lpRect->bottom - 1)),
                          ColourOf(clr));
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
  if (m_hDC == nullptr) return 0;
  const COLORREF previous = ColourRef(m_hDC->textColour);
  m_hDC->textColour = ColourOf(crColor);
  return previous;
}

int CDC::SetBkMode(int nBkMode) {
  if (m_hDC == nullptr || (nBkMode != TRANSPARENT && nBkMode != OPAQUE)) return 0;
  const int previous = m_hDC->backgroundMode;
  m_hDC->backgroundMode = nBkMode;
  return previous;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
  if (m_hDC == nullptr) return FALSE;
  const QString text = TextOf(lpszString, nCount);
  const QFontMetrics metrics(m_hDC->painter.font());
  const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
  if (m_hDC->backgroundMode == OPAQUE) m_hDC->painter.fillRect(box, Qt::white);
  m_hDC->painter.setPen(m_hDC->textColour);
  m_hDC->painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  return TRUE;
}

SIZE CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  if (m_hDC == nullptr) return {};
  const QFontMetrics metrics(m_hDC->painter.font());
  return {metrics.horizontalAdvance(TextOf(lpszString, nCount)), metrics.height()};
}
