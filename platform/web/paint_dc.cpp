#include "platform/backend.h"

namespace backend {

// The page draws the windows itself: no window ever paints through a device context.
HDC BeginWindowPaint(HWND) { return nullptr; }

void EndWindowPaint(HWND, HDC) {}

}  // namespace backend
