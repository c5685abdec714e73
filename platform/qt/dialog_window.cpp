#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/handles.h"
#include "platform/qt/x11_window.h"
#include "platform/resource_table.h"
#include "platform/win_app.h"

namespace {

// The work area of the screen `widget` is on (the primary screen without one).
QRect WorkArea(const QWidget* widget) {
  const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// `rect` moved as little as possible to lie inside `area` (its top-left corner wins when it
// is larger).
QRect KeptInside(QRect rect, const QRect& area) {
  if (area.isEmpty()) return rect;
  rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
  rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
  return rect;
}

// Where a dialog goes when it is first shown. At 0, 0 without DS_CENTER it is centred over
// its owner, or in the work area without one; DS_CENTER centres it in the work area; any
// other origin is taken from the owner's client area (or the work area), in dialog units.
QPoint DialogPosition(const DialogTemplate& dialog, const DialogBaseUnits& units, const QSize& size,
                      const QWidget* owner) {
  const QRect workArea = WorkArea(owner);
  QRect placed(QPoint(), size);
  if ((dialog.style & DS_CENTER) != 0) {
    placed.moveCenter(workArea.center());
  } else if (dialog.x == 0 && dialog.y == 0) {
    placed.moveCenter(owner != nullptr ? owner->frameGeometry().center() : workArea.center());
  } else {
    const QPoint origin = owner != nullptr ? owner->mapToGlobal(QPoint(0, 0)) : workArea.topLeft();
    placed.moveTopLeft(origin +
                       QPoint(MulDiv(dialog.x, units.cx, 4), MulDiv(dialog.y, units.cy, 8)));
  }
  return KeptInside(placed, workArea).topLeft();
}

// The dialogs whose modal loops run, outermost first; each one runs over the ones before it.
std::vector<DialogWidget*> g_running;

// The window `id` is gone: the dialog it belonged to ends as a cancel would end it, and so
// does every dialog that runs over it (their owner is gone with it), the innermost first.
void WindowLost(WId id) {
  std::size_t lost = g_running.size();
  for (std::size_t i = 0; i < g_running.size(); ++i) {
    const QWindow* window = g_running[i]->windowHandle();
    if (window != nullptr && window->handle() != nullptr && window->winId() == id) lost = i;
  }
  if (lost == g_running.size()) return;
  const std::vector<DialogWidget*> ending(g_running.begin() + static_cast<std::ptrdiff_t>(lost),
                                          g_running.end());
  for (auto it = ending.rbegin(); it != ending.rend(); ++it) (*it)->Lose();
}

}  // namespace

INT_PTR CDialog::DoModal() {
  const DialogTemplate* dialog = FindDialogTemplate(static_cast<int>(m_nIDTemplate));
  if (dialog == nullptr || m_hWnd != nullptr ||
      qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return -1;
  }
  CWnd* owner = ModalOwner();
  QWidget* ownerWidget = owner != nullptr ? WidgetOf(owner->m_hWnd) : nullptr;

  auto dialogWidget = std::make_unique<DialogWidget>(
      *this, ownerWidget, DialogWindowFlags(dialog->style, dialog->exStyle));
  DialogWidget& window = *dialogWidget;
  m_hWnd = HandleOf(&window);
  m_style = dialog->style;
  window.setObjectName(QStringLiteral("dialog_%1").arg(dialog->id));
  window.setWindowTitle(FromUtf8(dialog->caption));
  const QFont font = DialogFont(dialog->style, dialog->font);
  window.setFont(font);
  const DialogBaseUnits units = BaseUnitsOf(font);
  // A dialog frame has no sizing border: the window keeps its template's size.
  window.setFixedSize(MulDiv(dialog->cx, units.cx, 4), MulDiv(dialog->cy, units.cy, 8));
  // The owner (and only the owner) takes no input while the dialog runs.
  window.setWindowModality(Qt::WindowModal);
  std::vector<BuiltControl> controls = BuildControls(*dialog, window, units);
  for (const BuiltControl& control : controls) {
    auto child = std::make_unique<CWnd>();
    child->m_hWnd = HandleOf(control.widget);
    child->m_id = control.id;
    child->m_style = control.style;
    m_children.push_back(std::move(child));
  }
  window.SetControls(std::move(controls));

  if (OnInitDialog() != FALSE) {
    for (const std::unique_ptr<CWnd>& child : m_children) {
      QWidget* control = WidgetOf(child->m_hWnd);
      if ((child->m_style & WS_TABSTOP) != 0 && !control->isHidden() && control->isEnabled()) {
        control->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }
  // The window exists before it is shown, so that its frame is known where the platform
  // tells it; the frame is what gets centred. Created, not asked for its id: a window asked
  // for its id turns its owner's controls into native windows of their own.
  window.CreatePlatformWindow();
  window.move(DialogPosition(*dialog, units, window.frameGeometry().size(), ownerWidget));

  WatchX11WindowLoss(WindowLost);
  g_running.push_back(&window);
  const int result = window.HasEnded() ? window.Result() : window.exec();
  std::erase(g_running, &window);

  m_systemMenu.reset();
  m_children.clear();
  m_hWnd = nullptr;
  m_bigIcon = nullptr;
  m_smallIcon = nullptr;
  dialogWidget.reset();
  // The owner takes input again and gets the keyboard back.
  if (owner != nullptr && owner->m_hWnd != nullptr) WidgetOf(owner->m_hWnd)->activateWindow();
  return result;
}

void CDialog::EndDialog(int nResult) {
  // A dialog's window is always its DialogWidget.
  if (m_hWnd != nullptr) static_cast<DialogWidget*>(WidgetOf(m_hWnd))->End(nResult);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      if (m_hWnd != nullptr) static_cast<DialogWidget*>(WidgetOf(m_hWnd))->PaintDefault();
      return 0;
    case WM_CLOSE:
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      return 0;
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

CWnd* CDialog::ModalOwner() const {
  CWnd* owner = m_pParentWnd;
  if (owner == nullptr && AfxGetApp() != nullptr) owner = AfxGetApp()->m_pMainWnd;
  if (owner == this || owner == nullptr || owner->m_hWnd == nullptr) return nullptr;
  return owner;
}
