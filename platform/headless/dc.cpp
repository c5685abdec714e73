/*
 * Stands in for drawing by noting each call in the dialog's list, without colours or positions,
 * and measures text by fixed letter sizes.
 */
#include "platform/backend.h"
#include "platform/headless/handles.h"

namespace {

// Notes a drawing call on the control the context draws on, in its dialog's list.
void Record(HDC hDC, DrawCall call) {
  // A window without a parent is the dialog itself. The identifier callers pass is a placeholder,
  // replaced here.
  WindowHandle* control = hDC->window;
  WindowHandle* dialog = control->parent != nullptr ? control->parent : control;
  call.id = control->isDialog ? 0 : control->id;
  dialog->drawn.push_back(std::move(call));
}

}  // namespace

namespace backend {

void DrawPolyline(HDC hDC, std::span<const POINT> points, COLORREF) {
  Record(hDC, {DrawCall::Kind::kPolyline, 0, static_cast<int>(points.size()), {}});
}

void FillRectangle(HDC hDC, const RECT&, COLORREF) {
  Record(hDC, {DrawCall::Kind::kFill, 0, 0, {}});
}

void DrawTextLine(HDC hDC, int, int, std::u16string_view text, COLORREF, bool) {
  Record(hDC, {DrawCall::Kind::kText, 0, 0, std::u16string(text)});
}

// Counts UTF-16 units, so "abc" measures 24 by 16 and a surrogate pair is two letters wide.
SIZE MeasureText(HDC, std::u16string_view text) {
  SIZE size;
  size.cx = static_cast<LONG>(text.size()) * kHeadlessLetterWidth;
  size.cy = kHeadlessLineHeight;
  return size;
}

}  // namespace backend
