#pragma once

#include "platform/dc.h"
#include "platform/win_vocabulary.h"

class CWnd;

// A device context for painting a window, open from construction to destruction, with the
// drawing of CDC. It opens only while the window handles WM_PAINT; elsewhere GetSafeHdc() is
// nullptr and drawing through it does nothing.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

 private:
  // The window being painted.
  HWND m_hWnd = nullptr;
};
