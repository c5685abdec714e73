#include "platform/dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog_units.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/handles.h"
#include "platform/qt/x11_window.h"
#include "platform/resource_table.h"

namespace {

// The work area of the screen `widget` is on (the primary screen without one).
QRect WorkArea(const QWidget* widget) {
  const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// `rect` moved as little as possible to lie inside `area` (its top-left corner wins when it
// is larger).
QRect KeptInside(QRect rect, const QRect& area) {
  if (area.isEmpty()) return rect;
  rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
  rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
  return rect;
}

// Where a dialog goes when it is first shown. At 0, 0 without DS_CENTER it is centred over
// its owner, or in the work area without one; DS_CENTER centres it in the work area; any
// other origin is taken from the owner's client area (or the work area), in dialog units.
QPoint DialogPosition(const DialogTemplate& dialog, const DialogBaseUnits& units, const QSize& size,
                      const QWidget* owner) {
  const QRect workArea = WorkArea(owner);
  QRect placed(QPoint(), size);
  if ((dialog.style & DS_CENTER) != 0) {
    placed.moveCenter(workArea.center());
  } else if (dialog.x == 0 && dialog.y == 0) {
    placed.moveCenter(owner != nullptr ? owner->frameGeometry().center() : workArea.center());
  } else {
    const QPoint origin = owner != nullptr ? owner->mapToGlobal(QPoint(0, 0)) : workArea.topLeft();
    placed.moveTopLeft(origin + QPoint(DialogUnitsToPixelsX(units, dialog.x),
                                       DialogUnitsToPixelsY(units, dialog.y)));
  }
  return KeptInside(placed, workArea).topLeft();
}

// The dialogs whose modal loops run, outermost first; each one runs over the ones before it.
std::vector<DialogWidget*> g_running;

// The window `id` is gone: the dialog it belonged to ends as a cancel would end it, and so
// does every dialog that runs over it (their owner is gone with it), the innermost first.
void WindowLost(WId id) {
  std::size_t lost = g_running.size();
  for (std::size_t i = 0; i < g_running.size(); ++i) {
    const QWindow* window = g_running[i]->windowHandle();
    if (window != nullptr && window->handle() != nullptr && window->winId() == id) lost = i;
  }
  if (lost == g_running.size()) return;
  const std::vector<DialogWidget*> ending(g_running.begin() + static_cast<std::ptrdiff_t>(lost),
                                          g_running.end());
  for (auto it = ending.rbegin(); it != ending.rend(); ++it) (*it)->Lose();
}

}  // namespace

namespace backend {

INT_PTR RunModalDialog(ModalDialog& run, const DialogTemplate& dialog, HWND owner) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return -1;
  QWidget* ownerWidget = WidgetOf(owner);

  auto dialogWidget = std::make_unique<DialogWidget>(
      run.Dialog(), ownerWidget, DialogWindowFlags(dialog.style, dialog.exStyle));
  DialogWidget& window = *dialogWidget;
  window.State().style = dialog.style;
  window.setObjectName(QStringLiteral("dialog_%1").arg(dialog.id));
  window.setWindowTitle(FromUtf8(dialog.caption));
  const QFont font = DialogFont(dialog.style, dialog.font);
  window.setFont(font);
  const DialogBaseUnits units = BaseUnitsOf(font);
  const DialogPlan plan = PlanDialog(dialog, units);
  // A dialog frame has no sizing border: the window keeps its template's size.
  window.setFixedSize(plan.width, plan.height);
  // The owner (and only the owner) takes no input while the dialog runs.
  window.setWindowModality(Qt::WindowModal);
  window.SetControls(plan, BuildControls(plan, window));
  std::vector<ControlWindow> controls;
  for (const BuiltControl& control : window.Controls()) {
    controls.push_back({HandleOf(control.widget), control.id});
  }
  run.Attach(HandleOf(&window), controls);

  if (run.Dialog().OnInitDialog() != FALSE) {
    // The first tab stop that OnInitDialog left shown and enabled.
    for (const std::size_t index : plan.tabOrder) {
      QWidget* widget = window.Controls()[index].widget;
      if (!widget->isHidden() && widget->isEnabled()) {
        widget->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }
  // The window exists before it is shown, so that its frame is known where the platform
  // tells it; the frame is what gets centred. Created, not asked for its id: a window asked
  // for its id turns its owner's controls into native windows of their own.
  window.CreatePlatformWindow();
  window.move(DialogPosition(dialog, units, window.frameGeometry().size(), ownerWidget));

  WatchX11WindowLoss(WindowLost);
  g_running.push_back(&window);
  const int result = window.HasEnded() ? window.Result() : window.exec();
  std::erase(g_running, &window);

  run.Detach();
  dialogWidget.reset();
  // The owner takes input again and gets the keyboard back.
  if (ownerWidget != nullptr) ownerWidget->activateWindow();
  return result;
}

void EndModalDialog(HWND hWnd, int result) {
  // A dialog's window is always its DialogWidget.
  static_cast<DialogWidget*>(WidgetOf(hWnd))->End(result);
}

LRESULT DialogDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = static_cast<DialogWidget*>(WidgetOf(hWnd));
  switch (message) {
    case WM_PAINT:
      window->PaintDefault();
      return 0;
    default:
      return WindowDefaultProc(hWnd, message, wParam, lParam);
  }
}

}  // namespace backend
