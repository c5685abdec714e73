/*
 * Turns the backend's drawing calls into calls on the page, finding the canvas by the control
 * number in the device context. Coordinates and colours go through unchanged; only point lists and
 * measured sizes change form.
 */
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/web/handles.h"
#include "platform/web/page.h"

namespace backend {

void DrawPolyline(HDC hDC, std::span<const POINT> points, COLORREF colour) {
  // Flattened into x, y pairs: points (1, 2) and (3, 4) become 1, 2, 3, 4, passed with a count of
  // 2.
  std::vector<std::int32_t> xy;
  xy.reserve(points.size() * 2);
  for (const POINT& point : points) {
    xy.push_back(point.x);
    xy.push_back(point.y);
  }
  page::DrawPolyline(hDC->control, xy.data(), static_cast<int>(points.size()), colour);
}

void FillRectangle(HDC hDC, const RECT& rect, COLORREF colour) {
  page::FillRectangle(hDC->control, rect.left, rect.top, rect.right, rect.bottom, colour);
}

void DrawTextLine(HDC hDC, int x, int y, std::u16string_view text, COLORREF colour, bool opaque) {
  page::DrawText(hDC->control, x, y, text, colour, opaque);
}

SIZE MeasureText(HDC hDC, std::u16string_view text) {
  int width = 0;
  int height = 0;
  page::MeasureText(hDC->control, text, width, height);
  SIZE size;
  size.cx = width;
  size.cy = height;
  return size;
}

}  // namespace backend
