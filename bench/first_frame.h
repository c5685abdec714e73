#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdint>

// What the Qt benchmarks' probes share: the monotonic clock they measure with, and the event
// that shows a top-level window's first frame.

// CLOCK_MONOTONIC in nanoseconds.
std::int64_t MonotonicNs();

// The top-level widget whose frame `event`, delivered to `watched`, shows: the expose of its
// exposed top-level window or the paint of the widget itself. nullptr for every other event.
QWidget* FramedTopLevel(QObject* watched, QEvent* event);
