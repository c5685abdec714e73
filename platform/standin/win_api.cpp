#include "platform/win_vocabulary.h"

// The functions of the stand-in vocabulary that every backend outside Windows carries out alike.

int GetSystemMetrics(int nIndex) {
  if (nIndex == SM_CXICON || nIndex == SM_CYICON) return kStandardIconSize;
  return 0;
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
  return picce != nullptr && picce->dwSize == sizeof(INITCOMMONCONTROLSEX) ? TRUE : FALSE;
}
