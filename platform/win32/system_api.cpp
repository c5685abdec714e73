#include "platform/win_vocabulary.h"

HICON LoadIcon(UINT nIDResource) {
  // LR_SHARED: the system keeps one copy per size and frees it with the process.
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                       MAKEINTRESOURCEW(static_cast<WORD>(nIDResource)), IMAGE_ICON,
                                       0, 0, LR_DEFAULTSIZE | LR_SHARED));
}
