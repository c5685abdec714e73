/*
 * Traces the two ways a frame shows up in Qt, a native window's expose and a widget's paint, back
 * to one top-level widget.
 */
#include "bench/first_frame.h"

#include <QApplication>
#include <QWindow>
#include <ctime>

namespace {

QWidget* FindWidget(const QWindow* window) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() == window) return widget;
  }
  return nullptr;
}

}  // namespace

std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Widened before multiplying; 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QWidget* FramedTopLevel(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched->isWindowType()) {
    auto* window = static_cast<QWindow*>(watched);
    // Qt also sends Expose when a window stops being visible, hence the isExposed test.
    if (window->isTopLevel() && window->isExposed()) return FindWidget(window);
  } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) return widget;
  }
  return nullptr;
}
