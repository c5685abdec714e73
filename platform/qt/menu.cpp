/*
 * Builds pop-up menus from QMenu objects whose addresses serve as the handles. A new menu has no
 * parent, so it lives until DestroyPopupMenu deletes it.
 */
#include <QAction>
#include <QMenu>
#include <QString>

#include "platform/backend.h"
#include "platform/qt/handles.h"

namespace backend {

HMENU CreatePopupMenu() { return HandleOf(new QMenu); }

void DestroyPopupMenu(HMENU hMenu) { delete MenuOf(hMenu); }

bool AppendMenuSeparator(HMENU hMenu) {
  MenuOf(hMenu)->addSeparator();
  return true;
}

bool AppendMenuEntry(HMENU hMenu, UINT_PTR id, std::u16string_view text) {
  QAction* action =
      MenuOf(hMenu)->addAction(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  // The id is narrowed to uint here.
  action->setData(static_cast<uint>(id));
  return true;
}

}  // namespace backend
