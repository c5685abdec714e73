#pragma once

#include "platform/win_vocabulary.h"

class QMenu;
class QWidget;

// The Qt objects the layer's handles stand for: an HWND is the widget of a window, an HMENU
// the menu.

inline QWidget* WidgetOf(HWND hWnd) { return reinterpret_cast<QWidget*>(hWnd); }
inline HWND HandleOf(QWidget* widget) { return reinterpret_cast<HWND>(widget); }

inline QMenu* MenuOf(HMENU hMenu) { return reinterpret_cast<QMenu*>(hMenu); }
inline HMENU HandleOf(QMenu* menu) { return reinterpret_cast<HMENU>(menu); }
