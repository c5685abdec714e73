#pragma once

#include <QImage>

class CMenu;
class CWnd;
class QMenu;
class QWidget;

// The Qt objects behind the layer's windows and menus, for tests that drive them with real
// events. Linked by tests only.
class QtAccess {
 public:
  // The widget a window stands for; nullptr while it has no window.
  static QWidget* Widget(const CWnd& wnd);

  // The Qt menu behind a menu.
  static QMenu* Menu(const CMenu& menu);

  // The window's own painting (WM_PAINT, its controls left out) rendered into an image of
  // its client size, over its background; with `minimized` the window is minimised (and
  // IsIconic reports it) while it paints, and restored after. A null image without a window.
  static QImage PaintClient(CWnd& wnd, bool minimized);
};
