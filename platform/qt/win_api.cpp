/*
 * Hands out icon resources as handles and paints them through a device context's painter.
 */
#include <QPoint>

#include "platform/qt/device_context.h"
#include "platform/qt/icon_resource.h"
#include "platform/win_vocabulary.h"

HICON LoadIcon(UINT nIDResource) { return FindIconResource(static_cast<int>(nIDResource)); }

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon) {
  // LoadIcon's nullptr for an unavailable icon ends here.
  if (hDC == nullptr || hIcon == nullptr) return FALSE;
  hDC->painter.drawImage(QPoint(x, y), hIcon->Standard());
  return TRUE;
}
