// Start-up probe, linked into a program for the start-up benchmark: at the first frame one of
// the program's top-level windows shows, it writes how long the process took to get there and
// the window's layout to a file, and ends every event loop so the program exits normally.
//
// Environment:
//   VARNODEL_PROBE_T0_NS  CLOCK_MONOTONIC in nanoseconds, taken by the runner just before it
//                         started the process
//   VARNODEL_PROBE_OUT    where to write the report (JSON)
// Without both the probe does nothing and the program runs as usual.

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

#include "bench/first_frame.h"

namespace {

QJsonObject Layout(const QWidget& window) {
  QJsonObject layout;
  layout[QStringLiteral("title")] = window.windowTitle();
  layout[QStringLiteral("width")] = window.width();
  layout[QStringLiteral("height")] = window.height();
  layout[QStringLiteral("font")] = window.font().family();
  layout[QStringLiteral("points")] = window.font().pointSizeF();
  QJsonArray children;
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const QRect rect = child->geometry();
    QJsonObject entry;
    entry[QStringLiteral("class")] = QString::fromLatin1(child->metaObject()->className());
    entry[QStringLiteral("rect")] = QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
    entry[QStringLiteral("text")] = child->property("text").toString();
    entry[QStringLiteral("visible")] = child->isVisible();
    children.append(entry);
  }
  layout[QStringLiteral("children")] = children;
  return layout;
}

class FirstFrameProbe : public QObject {
 public:
  FirstFrameProbe(std::int64_t startNs, QString outPath)
      : QObject(QCoreApplication::instance()), m_startNs(startNs), m_outPath(std::move(outPath)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (m_seen) return false;
    QWidget* const topLevel = FramedTopLevel(watched, event);
    if (topLevel == nullptr) return false;
    m_seen = true;
    // Queued: the expose (or paint) is handled first, and with it the frame painted and sent.
    QMetaObject::invokeMethod(
        this, [this, window = QPointer<QWidget>(topLevel)] { Report(window); },
        Qt::QueuedConnection);
    return false;
  }

 private:
  void Report(const QPointer<QWidget>& window) {
    const std::int64_t elapsed = MonotonicNs() - m_startNs;
    QJsonObject report;
    report[QStringLiteral("first_frame_ns")] = static_cast<double>(elapsed);
    if (window != nullptr) report[QStringLiteral("layout")] = Layout(*window);
    QFile out(m_outPath);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      out.write(QJsonDocument(report).toJson(QJsonDocument::Compact));
    }
    // Ends the modal loops too, so the program leaves through its usual way out.
    QCoreApplication::exit(0);
  }

  std::int64_t m_startNs;
  QString m_outPath;
  bool m_seen = false;
};

void InstallProbe() {
  const char* start = std::getenv("VARNODEL_PROBE_T0_NS");
  const char* out = std::getenv("VARNODEL_PROBE_OUT");
  if (start == nullptr || out == nullptr || *out == '\0') return;
  char* end = nullptr;
  const long long startNs = std::strtoll(start, &end, 10);
  if (end == start || *end != '\0') return;
  QCoreApplication::instance()->installEventFilter(
      new FirstFrameProbe(startNs, QString::fromLocal8Bit(out)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
