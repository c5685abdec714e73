#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QWidget>

#include "platform/win_vocabulary.h"

// What an HDC stands for: a painter open on a window during its paint event, with the drawing
// state of a device context (CDC).
struct DeviceContext {
  explicit DeviceContext(QWidget* widget) : painter(widget) {}

  QPainter painter;
  QPoint position;
  QColor penColour = Qt::black;
  QColor textColour = Qt::black;
  int backgroundMode = OPAQUE;
};
