/*
 * Maps page handles to the state of their windows, from the first request until ForgetWindow.
 */
#include "platform/web/window_state.h"

#include <map>

#include "platform/web/handles.h"
#include "platform/web/page.h"

namespace {

std::map<int, WindowState>& Windows() {
  static std::map<int, WindowState> windows;
  return windows;
}

}  // namespace

// A std::map node stays put, so the reference holds until that window is forgotten.
WindowState& StateOf(HWND hWnd) { return Windows()[PageHandleOf(hWnd)]; }

void ForgetWindow(HWND hWnd) {
  const auto it = Windows().find(PageHandleOf(hWnd));
  if (it == Windows().end()) return;
  if (it->second.systemMenu != nullptr) page::DestroyMenu(PageHandleOf(it->second.systemMenu));
  Windows().erase(it);
}
