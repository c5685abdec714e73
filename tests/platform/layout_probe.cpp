// Prints where the controls of the four dialog templates stand, as JSON on one line, for the
// browser test that compares the page's layout with Qt's and with the face's plan.
//
//   layout_probe qt
//     Runs each dialog on the current Qt platform (offscreen: the caller gives it its session
//     and, through the platform's configuration, its screen's DPI) and prints, for each, its
//     template font's name, the base units of the dialog's font as the widgets measure them,
//     the face's plan at those units (PlanDialog) and the rectangle of every widget the
//     backend made, with its client size. Exits 1 when a dialog does not open or a control has
//     no widget.
//   layout_probe plan ID CX CY [ID CX CY ...]
//     Prints the face's plan of each dialog ID at the base units CX, CY (and its template
//     font's name); no window opens.
//
// Rectangles are [x, y, width, height] in pixels of the client area, in template order.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_plan.h"
#include "res/templates.h"
#include "tests/platform/measured_units.h"

namespace {

struct ProbedTemplate {
  const char* name;
  const DialogTemplate* dialog;
};

constexpr ProbedTemplate kTemplates[] = {
    {"calculator", &kCalculatorTemplate},
    {"about", &kAboutBoxTemplate},
    {"planner", &kPlannerTemplate},
    {"infer", &kInferTemplate},
};

const ProbedTemplate* FindTemplate(int id) {
  for (const ProbedTemplate& probed : kTemplates) {
    if (probed.dialog->id == id) return &probed;
  }
  return nullptr;
}

// `values` as a JSON array.
std::string Numbers(std::initializer_list<int> values) {
  std::string json = "[";
  for (const int value : values) json += (json.size() > 1 ? "," : "") + std::to_string(value);
  return json + "]";
}

// A client size and the rectangles of its controls as a JSON object.
std::string Placed(int width, int height, const std::vector<PixelRect>& rects) {
  std::string json = "{\"size\":" + Numbers({width, height}) + ",\"controls\":[";
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const PixelRect& r = rects[i];
    json += (i == 0 ? "" : ",") + Numbers({r.x, r.y, r.width, r.height});
  }
  return json + "]}";
}

// The opening of a dialog's JSON object and its plan at `units`, without the closing brace. The
// names written (the probe's own and the template fonts') hold no quote or backslash.
std::string PlanJson(const ProbedTemplate& probed, const DialogBaseUnits& units) {
  const DialogPlan plan = PlanDialog(*probed.dialog, units);
  std::vector<PixelRect> rects;
  for (const DialogControlPlan& control : plan.controls) rects.push_back(control.rect);
  return "{\"id\":" + std::to_string(probed.dialog->id) + ",\"name\":\"" + probed.name +
         "\",\"face\":\"" + std::string(probed.dialog->font.face) +
         "\",\"units\":" + Numbers({units.cx, units.cy}) +
         ",\"plan\":" + Placed(plan.width, plan.height, rects);
}

// The widget the backend made for item `index` of `dialog`: it names a static by its index and
// any other control by its identifier.
const QWidget* ItemWidget(const QWidget& window, const DialogTemplate& dialog, std::size_t index) {
  const DialogItemTemplate& item = dialog.items[index];
  const QString name = item.id == IDC_STATIC ? QStringLiteral("static_%1").arg(index)
                                             : QStringLiteral("control_%1").arg(item.id);
  return window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Runs `probed` modally and returns its JSON object, or nothing when it did not open or a
// control has no widget.
std::optional<std::string> ProbeOnQt(const ProbedTemplate& probed) {
  CDialog dialog(static_cast<UINT>(probed.dialog->id));
  std::optional<std::string> json;
  bool complete = true;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr || !window->isVisible()) return;
    poll.stop();
    std::vector<PixelRect> rects;
    for (std::size_t i = 0; i < probed.dialog->items.size(); ++i) {
      const QWidget* widget = ItemWidget(*window, *probed.dialog, i);
      if (widget == nullptr) {
        std::fprintf(stderr, "layout_probe: %s: item %zu has no widget\n", probed.name, i);
        complete = false;
        break;
      }
      const QRect r = widget->geometry();
      rects.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    json = PlanJson(probed, MeasuredBaseUnits(window->font())) +
           ",\"qt\":" + Placed(window->width(), window->height(), rects) + "}";
    dialog.EndDialog(IDCANCEL);
  });
  poll.start();
  if (dialog.DoModal() == -1) {
    std::fprintf(stderr, "layout_probe: %s did not open\n", probed.name);
    return std::nullopt;
  }
  if (!complete) return std::nullopt;
  return json;
}

int Usage() {
  std::fprintf(stderr, "usage: layout_probe qt | layout_probe plan ID CX CY [ID CX CY ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  std::vector<std::string> objects;
  if (mode == "plan") {
    if (argc < 5 || (argc - 2) % 3 != 0) return Usage();
    for (int i = 2; i + 2 < argc; i += 3) {
      const ProbedTemplate* probed = FindTemplate(std::atoi(argv[i]));
      const DialogBaseUnits units{std::atoi(argv[i + 1]), std::atoi(argv[i + 2])};
      if (probed == nullptr || units.cx <= 0 || units.cy <= 0) return Usage();
      objects.push_back(PlanJson(*probed, units) + "}");
    }
  } else if (mode == "qt" && argc == 2) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    for (const ProbedTemplate& probed : kTemplates) {
      std::optional<std::string> json = ProbeOnQt(probed);
      if (!json) return 1;
      objects.push_back(std::move(*json));
    }
  } else {
    return Usage();
  }
  std::string out = "{\"dialogs\":[";
  for (std::size_t i = 0; i < objects.size(); ++i) out += (i == 0 ? "" : ",") + objects[i];
  std::printf("%s]}\n", out.c_str());
  return 0;
}
