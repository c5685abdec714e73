#pragma once

#include "platform/win_vocabulary.h"

class CWnd;

// A device context for painting a window, open from construction to destruction. It opens
// only while the window handles WM_PAINT; elsewhere GetSafeHdc() is nullptr and drawing
// through it does nothing.
class CPaintDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  ~CPaintDC();

  // The device context, or nullptr when it could not open.
  HDC GetSafeHdc() const;

  // The device context's handle; nullptr when it could not open.
  HDC m_hDC = nullptr;

 private:
  // The window being painted.
  HWND m_hWnd = nullptr;
};
