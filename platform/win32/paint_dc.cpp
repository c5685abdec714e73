#include "platform/paint_dc.h"

#include <vector>

#include "platform/win32/painting.h"
#include "platform/wnd.h"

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

CPaintDC::CPaintDC(CWnd* pWnd) {
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr || pWnd->m_hWnd != PaintingWindow()) return;
  OpenPaint open{pWnd->m_hWnd, {}};
  m_hDC = BeginPaint(open.hWnd, &open.paint);
  if (m_hDC != nullptr) t_openPaints.push_back(open);
}

CPaintDC::~CPaintDC() {
  if (m_hDC == nullptr) return;
  for (auto it = t_openPaints.rbegin(); it != t_openPaints.rend(); ++it) {
    if (it->paint.hdc != m_hDC) continue;
    EndPaint(it->hWnd, &it->paint);
    t_openPaints.erase(std::next(it).base());
    break;
  }
}
