#pragma once

#include <memory>

#include "platform/win_types.h"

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

 private:
  std::unique_ptr<DeviceContext> m_dc;
};
