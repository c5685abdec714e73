#include "platform/dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog_units.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/edit_history.h"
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

// The dialogs shown, outermost first; each one runs over the ones before it.
std::vector<DialogWidget*> g_running;

// The window `id` is gone: the dialog it belonged to loses its window, and so does every dialog
// that runs over it (their owner is gone with it), the innermost first.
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

// A dialog's window is always its DialogWidget.
DialogWidget& DialogOf(HWND hWnd) { return *static_cast<DialogWidget*>(WidgetOf(hWnd)); }

}  // namespace

namespace backend {

DialogWindow CreateDialogWindow(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND owner) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return {};
  auto* window =
      new DialogWidget(dialog, WidgetOf(owner),
                       DialogWindowFlags(dialogTemplate.style, dialogTemplate.exStyle));
  window->State().style = dialogTemplate.style;
  window->setObjectName(QStringLiteral("dialog_%1").arg(dialogTemplate.id));
  window->setWindowTitle(FromUtf8(dialogTemplate.caption));
  const QFont font = DialogFont(dialogTemplate.style, dialogTemplate.font);
  window->setFont(font);
  const DialogBaseUnits units = BaseUnitsOf(font);
  window->SetUnits(units);
  // A dialog frame has no sizing border: the window keeps its template's size.
  window->setFixedSize(DialogUnitsToPixelsX(units, dialogTemplate.cx),
                       DialogUnitsToPixelsY(units, dialogTemplate.cy));
  // The owner (and only the owner) takes no input while the dialog runs.
  window->setWindowModality(Qt::WindowModal);
  return {HandleOf(window), units};
}

HWND CreateDialogControl(HWND hWnd, const DialogPlan& plan, std::size_t index) {
  return HandleOf(BuildControl(plan, index, DialogOf(hWnd)));
}

void FocusDialogControl(HWND hWnd) {
  QWidget* widget = WidgetOf(hWnd);
  // A tab focus: a field has its whole text selected.
  if (!widget->isHidden() && widget->isEnabled()) widget->setFocus(Qt::TabFocusReason);
}

void ShowDialogWindow(HWND hWnd, const DialogTemplate& dialogTemplate) {
  DialogWidget& window = DialogOf(hWnd);
  // The window exists before it is shown, so that its frame is known where the platform
  // tells it; the frame is what gets centred. Created, not asked for its id: a window asked
  // for its id turns its owner's controls into native windows of their own.
  window.CreatePlatformWindow();
  window.move(DialogPosition(dialogTemplate, window.Units(), window.frameGeometry().size(),
                             window.parentWidget()));
  WatchX11WindowLoss(WindowLost);
  g_running.push_back(&window);
  window.show();
}

DialogEvent NextDialogEvent(HWND hWnd) { return DialogOf(hWnd).NextEvent(); }

void EndDialogEvents(HWND hWnd, int result) { DialogOf(hWnd).End(result); }

void DestroyDialogWindow(HWND hWnd) {
  DialogWidget* window = &DialogOf(hWnd);
  std::erase(g_running, window);
  QWidget* owner = window->parentWidget();
  delete window;
  // The owner takes input again and gets the keyboard back.
  if (owner != nullptr) owner->activateWindow();
}

void RestoreFieldText(HWND hWnd, std::u16string_view text, std::size_t caret) {
  if (auto* edit = qobject_cast<QLineEdit*>(WidgetOf(hWnd))) RestoreField(*edit, text, caret);
}

LRESULT DialogDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      DialogOf(hWnd).PaintDefault();
      return 0;
    default:
      return WindowDefaultProc(hWnd, message, wParam, lParam);
  }
}

}  // namespace backend
