/*
 * Gives tests the Qt objects behind windows and menus, and paints a window into an image without
 * showing it.
 */
#include "platform/qt/qt_access.h"

#include <QMenu>
#include <QWidget>

#include "platform/menu.h"
#include "platform/qt/handles.h"
#include "platform/wnd.h"

QWidget* QtAccess::Widget(const CWnd& wnd) { return WidgetOf(wnd.m_hWnd); }

QMenu* QtAccess::Menu(const CMenu& menu) { return MenuOf(menu.m_hMenu); }

QImage QtAccess::PaintClient(CWnd& wnd, bool minimized) {
  QWidget* widget = WidgetOf(wnd.m_hWnd);
  if (widget == nullptr) return {};
  QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const Qt::WindowStates states = widget->windowState();
  // The state must change before render, because painting may ask for it; the saved `states` bring
  // back the other flags too, such as maximised.
  if (minimized) widget->setWindowState(states | Qt::WindowMinimized);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  if (minimized) widget->setWindowState(states);
  return image;
}
