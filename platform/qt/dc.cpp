/*
 * Draws with the QPainter behind an HDC. Colours and positions arrive as arguments, and line and
 * text calls set the painter's pen first, so none depends on the pen an earlier call left. The
 * handle must not be null; CDC checks that.
 */
#include <QColor>
#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>

#include "platform/backend.h"
#include "platform/qt/device_context.h"

namespace {

QColor ColourOf(COLORREF colour) {
  return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QString TextOf(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

namespace backend {

void DrawPolyline(HDC hDC, std::span<const POINT> points, COLORREF colour) {
  QPolygon polygon(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  }
  QPen pen(ColourOf(colour), 1);
  // A flat cap leaves out the end point, as CDC's lines require.
  pen.setCapStyle(Qt::FlatCap);
  hDC->painter.setPen(pen);
  hDC->painter.drawPolyline(polygon);
}

void FillRectangle(HDC hDC, const RECT& rect, COLORREF colour) {
  // QRect takes a width and height: left 10 and right 30 give 20, covering pixels 10 to 29.
  hDC->painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                        ColourOf(colour));
}

void DrawTextLine(HDC hDC, int x, int y, std::u16string_view text, COLORREF colour, bool opaque) {
  const QString line = TextOf(text);
  const QFontMetrics metrics(hDC->painter.font());
  // Same metrics as MeasureText, so the filled box matches the measured size.
  const QRect box(x, y, metrics.horizontalAdvance(line), metrics.height());
  if (opaque) hDC->painter.fillRect(box, Qt::white);
  hDC->painter.setPen(ColourOf(colour));
  hDC->painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
}

SIZE MeasureText(HDC hDC, std::u16string_view text) {
  const QFontMetrics metrics(hDC->painter.font());
  return {metrics.horizontalAdvance(TextOf(text)), metrics.height()};
}

}  // namespace backend
