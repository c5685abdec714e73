#include "platform/paint_dc.h"

#include "platform/device_context.h"
#include "platform/wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) {
  if (pWnd != nullptr && pWnd->m_widget != nullptr && pWnd->m_painting) {
    m_dc = std::make_unique<DeviceContext>(pWnd->m_widget);
  }
}

CPaintDC::~CPaintDC() = default;

HDC CPaintDC::GetSafeHdc() const { return m_dc.get(); }
