#pragma once

#include <QPainter>
#include <QWidget>

// What an HDC stands for: a painter open on a window during its paint event. The drawing state
// of a device context (pen, text colour, current position) is CDC's, in the face.
struct DeviceContext {
  explicit DeviceContext(QWidget* widget) : painter(widget) {}

  QPainter painter;
};
