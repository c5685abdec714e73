#include "platform/backend.h"
#include "platform/headless/handles.h"

namespace backend {

// Nothing is ever shown: no window paints through a device context.
HDC BeginWindowPaint(HWND) { return nullptr; }
void EndWindowPaint(HWND, HDC) {}

}  // namespace backend
