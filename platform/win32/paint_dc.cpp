/*
 * Opens and closes paint device contexts, calling BeginPaint only for the window named by this
 * thread's innermost PaintingScope. Each successful begin keeps its PAINTSTRUCT until
 * EndWindowPaint finds it by device context.
 */
#include <iterator>
#include <vector>

#include "platform/backend.h"
#include "platform/win32/painting.h"

namespace {

// The paint structures of the device contexts open on this thread, innermost last.
struct OpenPaint {
  HWND hWnd = nullptr;
  PAINTSTRUCT paint = {};
};

thread_local HWND t_paintingWindow = nullptr;
thread_local std::vector<OpenPaint> t_openPaints;

}  // namespace

HWND PaintingWindow() { return t_paintingWindow; }

PaintingScope::PaintingScope(HWND hWnd) : m_previous(t_paintingWindow) { t_paintingWindow = hWnd; }

PaintingScope::~PaintingScope() { t_paintingWindow = m_previous; }

namespace backend {

HDC BeginWindowPaint(HWND hWnd) {
  if (hWnd != PaintingWindow()) return nullptr;
  OpenPaint open{hWnd, {}};
  const HDC hDC = BeginPaint(open.hWnd, &open.paint);
  if (hDC != nullptr) t_openPaints.push_back(open);
  return hDC;
}

void EndWindowPaint(HWND, HDC hDC) {
  for (auto it = t_openPaints.rbegin(); it != t_openPaints.rend(); ++it) {
    if (it->paint.hdc != hDC) continue;
    EndPaint(it->hWnd, &it->paint);
    // A reverse iterator's base() lies one element past the one it refers to, so stepping on first
    // yields the forward iterator of this entry.
    t_openPaints.erase(std::next(it).base());
    break;
  }
}

}  // namespace backend
