/*
 * Runs a template-based dialog modally: DoModal looks up the template, lets a ModalLoop on its own
 * stack make the window, and returns what the loop's Run yields. IDOK, IDCANCEL and WM_CLOSE all
 * pass through WM_COMMAND and the message map to OnOK or OnCancel, which end the loop through
 * EndDialog.
 */
#include "platform/dialog.h"

#include "platform/backend.h"
#include "platform/menu.h"
#include "platform/modal_loop.h"
#include "platform/resource_table.h"
#include "platform/win_app.h"

constexpr MessageMapEntry CDialog::kMessageEntries[] = {
    {WM_COMMAND, BN_CLICKED, IDOK, Handler<&CDialog::OnOK>},
    {WM_COMMAND, BN_CLICKED, IDCANCEL, Handler<&CDialog::OnCancel>},
};

constexpr MessageMap CDialog::kMessageMap = {&CWnd::kMessageMap, kMessageEntries};

const MessageMap* CDialog::GetMessageMap() const { return &kMessageMap; }

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CDialog::DoModal() {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(static_cast<int>(m_nIDTemplate));
  // An object that still has a window cannot be run again, so a nested DoModal on it gets -1.
  if (dialogTemplate == nullptr || m_hWnd != nullptr) return -1;
  const CWnd* owner = ModalOwner();
  ModalLoop loop(*this, *dialogTemplate, owner != nullptr ? owner->m_hWnd : nullptr);
  if (!loop.Made()) return -1;
  if (OnInitDialog() != FALSE) loop.FocusFirst();
  return loop.Run();
}

void CDialog::EndDialog(int nResult) {
  // The loop is a local of DoModal, so it is reached by window handle.
  if (m_hWnd != nullptr) ModalLoop::End(m_hWnd, nResult);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_hWnd == nullptr) return 0;
  if (message == WM_CLOSE) {
    // Closing a dialog's window is its cancel, whatever the backend.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return 0;
  }
  return backend::DialogDefaultProc(m_hWnd, message, wParam, lParam);
}

CWnd* CDialog::ModalOwner() const {
  CWnd* owner = m_pParentWnd;
  if (owner == nullptr && AfxGetApp() != nullptr) owner = AfxGetApp()->m_pMainWnd;
  // The main window may be this very dialog, which must not own itself; an owner without a window
  // counts as none.
  if (owner == this || owner == nullptr || owner->m_hWnd == nullptr) return nullptr;
  return owner;
}
