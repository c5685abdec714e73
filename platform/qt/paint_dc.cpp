#include "platform/backend.h"
#include "platform/qt/device_context.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/handles.h"

namespace backend {

HDC BeginWindowPaint(HWND hWnd) {
  // Only a dialog's window paints through WM_PAINT, and only inside its paint event.
  auto* window = dynamic_cast<DialogWidget*>(WidgetOf(hWnd));
  return window != nullptr && window->IsPainting() ? new DeviceContext(window) : nullptr;
}

void EndWindowPaint(HWND, HDC hDC) { delete hDC; }

}  // namespace backend
