#include "platform/paint_dc.h"

#include "platform/qt/device_context.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/handles.h"
#include "platform/wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) {
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr) return;
  // Only a dialog's window paints through WM_PAINT, and only inside its paint event.
  auto* window = dynamic_cast<DialogWidget*>(WidgetOf(pWnd->m_hWnd));
  if (window != nullptr && window->IsPainting()) m_hDC = new DeviceContext(window);
}

CPaintDC::~CPaintDC() { delete m_hDC; }
