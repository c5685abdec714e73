#include "platform/paint_dc.h"

// The page draws the windows itself: a window never paints through a device context.
CPaintDC::CPaintDC(CWnd*) {}

CPaintDC::~CPaintDC() = default;

HDC CPaintDC::GetSafeHdc() const { return m_hDC; }
