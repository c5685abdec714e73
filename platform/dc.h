#pragma once

#include "platform/win_vocabulary.h"

// A device context to draw on: a window's while it paints (CPaintDC), or one the system hands
// to the owner of an owner-drawn control (DRAWITEMSTRUCT's hDC), attached for the time of the
// drawing. Coordinates are pixels of the window's client area, x to the right and y down; a
// fresh context draws lines in black and text in black over a white background (OPAQUE), in
// the window's font. Without a device context every member does nothing and returns 0, FALSE
// or an empty value.
class CDC {
 public:
  CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  // Releases nothing: an attached context stays its owner's.
  virtual ~CDC();

  // Makes the object stand for `hDC`. FALSE, changing nothing, when it already stands for one
  // or `hDC` is nullptr.
  BOOL Attach(HDC hDC);
  // Lets go of the context, releasing nothing; returns it (nullptr when there was none).
  HDC Detach();

  // The device context, or nullptr.
  HDC GetSafeHdc() const;

  // Moves the current position, where LineTo starts, to (x, y); returns the one before.
  POINT MoveTo(int x, int y);
  // A one-pixel line in the pen colour from the current position to (x, y), that last pixel
  // left out; (x, y) becomes the current position.
  BOOL LineTo(int x, int y);
  // One-pixel lines in the pen colour through the `nCount` points in turn, the last point left
  // out; the current position stays. FALSE for fewer than two points.
  BOOL Polyline(const POINT* lpPoints, int nCount);
  // The colour of the lines from now on; returns the one before.
  COLORREF SetDCPenColor(COLORREF crColor);

  // Fills the rectangle (right and bottom edges left out) with `clr`; the pen does not change.
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);

  // The colour of text from now on; returns the one before.
  COLORREF SetTextColor(COLORREF crColor);
  // TRANSPARENT: text leaves what is under it; OPAQUE: text cells are filled white first.
  // Returns the mode before; 0, changing nothing, for any other mode.
  int SetBkMode(int nBkMode);
  // Draws the first `nCount` bytes of `lpszString`, CP932, on one line with the top-left corner
  // of its box at (x, y). Byte sequences that are not CP932 show as U+FFFD.
  BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
  // The width and height in pixels of that box for the same text.
  SIZE GetTextExtent(LPCTSTR lpszString, int nCount) const;

  // The device context's handle; nullptr when the object stands for none.
  HDC m_hDC = nullptr;

 private:
  POINT m_position;
  COLORREF m_penColour = 0;
  COLORREF m_textColour = 0;
  int m_bkMode = OPAQUE;
};
