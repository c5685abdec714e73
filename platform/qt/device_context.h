#pragma once

#include <QPainter>
#include <QWidget>

// What an HDC stands for: a painter open on a window during its paint event.
struct DeviceContext {
  explicit DeviceContext(QWidget* widget) : painter(widget) {}

  QPainter painter;
};
