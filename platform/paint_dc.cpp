/*
 * Begins painting in the constructor and ends it in the destructor if a context was opened.
 */
#include "platform/paint_dc.h"

#include "platform/backend.h"
#include "platform/wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr) {
  if (m_hWnd != nullptr) m_hDC = backend::BeginWindowPaint(m_hWnd);
}

CPaintDC::~CPaintDC() {
  if (m_hDC != nullptr) backend::EndWindowPaint(m_hWnd, m_hDC);
}
