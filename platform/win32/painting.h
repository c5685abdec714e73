#pragma once

#include "platform/win_vocabulary.h"

// The window whose WM_PAINT this thread is handling, or nullptr: a CPaintDC opens only there.
HWND PaintingWindow();

// Marks `hWnd` as handling WM_PAINT for the scope's life (scopes nest).
class PaintingScope {
 public:
  explicit PaintingScope(HWND hWnd);
  PaintingScope(const PaintingScope&) = delete;
  PaintingScope& operator=(const PaintingScope&) = delete;
  ~PaintingScope();

 private:
  HWND m_previous;
};
