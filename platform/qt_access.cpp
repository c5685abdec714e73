/*
 * Hands out the Qt objects behind windows and menus, and paints a window off screen.
 */
#include "platform/qt_access.h"

#include <QMenu>
#include <QWidget>

#include "platform/menu.h"
#include "platform/wnd.h"

QWidget* QtAccess::Widget(const CWnd& wnd) { return wnd.m_widget; }

QMenu* QtAccess::Menu(const CMenu& menu) { return menu.m_menu.get(); }

QImage QtAccess::PaintClient(CWnd& wnd, bool reportIconic) {
  if (wnd.m_widget == nullptr) return {};
  QImage image(wnd.m_widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // render() paints before it returns, so the flag covers just this painting.
  wnd.m_reportIconic = reportIconic;
  wnd.m_widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  wnd.m_reportIconic = false;
  return image;
}
