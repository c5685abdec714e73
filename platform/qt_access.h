#pragma once

#include <QImage>

class CMenu;
class CWnd;
class QMenu;
class QWidget;

// The Qt objects behind the layer's windows and menus, for tests that drive them with real
// events. Not for the dialogs' own code.
class QtAccess {
 public:
  // The widget a window stands for; nullptr while it has no window.
  static QWidget* Widget(const CWnd& wnd);

  // The Qt menu behind a menu.
  static QMenu* Menu(const CMenu& menu);

  // The window's own painting (WM_PAINT, its controls left out) rendered into an image of
  // its client size, over its background; with `reportIconic` the window reports itself
  // minimised (IsIconic) while it paints. A null image without a window.
  static QImage PaintClient(CWnd& wnd, bool reportIconic);
};
