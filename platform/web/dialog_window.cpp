/*
 * Runs the modal loop of CDialog over a dialog of the page. DoModal opens the page's dialog, makes
 * a CWnd child for each template item, calls OnInitDialog, shows the dialog and then turns page
 * events into window messages. EndDialog does not leave the loop itself: it finds the dialog's
 * record in g_running by page handle and marks it, and the loop stops once the handler has
 * returned. Each DoModal call has its own record, so dialogs can nest.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/resource_table.h"
#include "platform/web/handles.h"
#include "platform/web/page.h"
#include "platform/win_app.h"

namespace {

// A dialog whose modal loop runs: its page handle, and its end once EndDialog is called.
struct RunningDialog {
  int handle = 0;
  bool ended = false;
  int result = 0;
};

// The dialogs whose modal loops run, outermost first.
std::vector<RunningDialog*> g_running;

RunningDialog* RunningOf(int handle) {
  const auto it = std::find_if(g_running.begin(), g_running.end(),
                               [handle](const RunningDialog* d) { return d->handle == handle; });
  return it != g_running.end() ? *it : nullptr;
}

const AccessibleText* AccessibleTextOf(const DialogTemplate& dialog, int id) {
  for (const AccessibleText& text : dialog.accessibleTexts) {
    if (text.id == id) return &text;
  }
  return nullptr;
}

// The point -1, -1, which stands for the keyboard, becomes 0xFFFF in both halves; each coordinate
// is cut to 16 bits before the two are joined.
LPARAM PackPoint(int x, int y) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                             static_cast<std::uint16_t>(x));
}

}  // namespace

INT_PTR CDialog::DoModal() {
  const DialogTemplate* dialog = FindDialogTemplate(static_cast<int>(m_nIDTemplate));
  // An unknown template, an object whose window is already open or a missing application object
  // gives -1 before anything is opened in the page.
  if (dialog == nullptr || m_hWnd != nullptr || AfxGetApp() == nullptr) return -1;
  CWnd* owner = ModalOwner();

  const int handle = page::OpenDialog(std::string(dialog->caption), dialog->cx, dialog->cy,
                                      std::string(dialog->font.face), dialog->font.pointSize,
                                      dialog->font.weight, dialog->font.italic,
                                      (dialog->style & WS_SYSMENU) != 0);
  m_hWnd = WindowHandleOf(handle);
  m_style = dialog->style;
  for (const DialogItemTemplate& item : dialog->items) {
    const AccessibleText* access = AccessibleTextOf(*dialog, item.id);
    const int control = page::AddControl(
        handle, static_cast<int>(item.controlClass), item.id, std::string(item.text), item.iconId,
        item.x, item.y, item.cx, item.cy, item.style,
        access != nullptr ? std::string(access->name) : std::string(),
        access != nullptr ? std::string(access->description) : std::string(),
        access != nullptr ? std::string(access->label) : std::string());
    // The children are complete before OnInitDialog runs, and m_children owns them until the loop
    // is over.
    auto child = std::make_unique<CWnd>();
    child->m_hWnd = WindowHandleOf(control);
    child->m_id = item.id;
    child->m_style = item.style;
    m_children.push_back(std::move(child));
  }

  if (OnInitDialog() != FALSE) {
    for (const std::unique_ptr<CWnd>& child : m_children) {
      if ((child->m_style & WS_TABSTOP) != 0 && (child->m_style & WS_VISIBLE) != 0) {
        page::FocusControl(PageHandleOf(child->m_hWnd));
        break;
      }
    }
  }
  page::ShowDialog(handle, owner != nullptr ? PageHandleOf(owner->m_hWnd) : 0);

  // The record is a local of this call and g_running holds only its address, so it must be erased
  // from there before DoModal returns.
  RunningDialog running{handle};
  g_running.push_back(&running);
  while (!running.ended) {
    const page::Event event = page::NextEvent(handle);
    switch (event.kind) {
      case page::EventKind::kCommand:
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(event.a), BN_CLICKED), 0);
        break;
      case page::EventKind::kSysCommand:
        SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(event.a), event.b);
        break;
      case page::EventKind::kContextMenu:
        SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), PackPoint(event.a, event.b));
        break;
    }
  }
  std::erase(g_running, &running);

  // The menu and the children are dropped while the page's dialog still exists. Clearing m_hWnd
  // afterwards lets DoModal run again on this object, since the check at its start refuses one
  // with a window.
  m_systemMenu.reset();
  m_children.clear();
  page::CloseDialog(handle);
  m_hWnd = nullptr;
  m_bigIcon = nullptr;
  m_smallIcon = nullptr;
  return running.result;
}

void CDialog::EndDialog(int nResult) {
  if (m_hWnd == nullptr) return;
  if (RunningDialog* running = RunningOf(PageHandleOf(m_hWnd))) {
    // Only marks the record, so code after EndDialog in the same handler still runs, and a second
    // call before the loop checks replaces the result.
    running->ended = true;
    running->result = nResult;
  }
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      // The page draws the dialog.
      return 0;
    case WM_CLOSE:
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      return 0;
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

// An explicit parent comes before the application's main window. A candidate that is this dialog
// itself or has no window gives nullptr, and DoModal then shows the dialog without an owner.
CWnd* CDialog::ModalOwner() const {
  CWnd* owner = m_pParentWnd;
  if (owner == nullptr && AfxGetApp() != nullptr) owner = AfxGetApp()->m_pMainWnd;
  if (owner == this || owner == nullptr || owner->m_hWnd == nullptr) return nullptr;
  return owner;
}
