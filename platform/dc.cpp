#include "platform/dc.h"

CDC::CDC() = default;

CDC::~CDC() = default;

BOOL CDC::Attach(HDC hDC) {
  if (m_hDC != nullptr || hDC == nullptr) return FALSE;
  m_hDC = hDC;
  return TRUE;
}

HDC CDC::Detach() {
  const HDC hDC = m_hDC;
  m_hDC = nullptr;
  return hDC;
}

HDC CDC::GetSafeHdc() const { return m_hDC; }
