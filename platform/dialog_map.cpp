/*
 * Routes the OK and Cancel button commands through the message map to OnOK and OnCancel, which end
 * the dialog with IDOK or IDCANCEL; other messages pass on to CWnd's map.
 */
#include "platform/dialog.h"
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
