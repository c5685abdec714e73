#pragma once

#include <cstdint>

#include "platform/standin/numbered_icon.h"
#include "platform/win_vocabulary.h"

// The page's objects the layer's handles stand for: an HWND is the page's number of a dialog
// or control, an HMENU that of a menu.

inline int PageHandleOf(HWND hWnd) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(hWnd));
}
inline HWND WindowHandleOf(int handle) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
}

inline int PageHandleOf(HMENU hMenu) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(hMenu));
}
inline HMENU MenuHandleOf(int handle) {
  return reinterpret_cast<HMENU>(static_cast<std::intptr_t>(handle));
}

// A device context: drawing on the owner-drawn control (a canvas of the page) it stands for.
struct DeviceContext {
  int control = 0;
};
