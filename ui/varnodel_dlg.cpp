#include "ui/varnodel_dlg.h"

#include <optional>
#include <string_view>

#include "calc/fields.h"
#include "calc/resolve.h"
#include "platform/menu.h"
#include "platform/paint_dc.h"
#include "platform/user_api.h"
#include "platform/win_string.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "ui/about_dlg.h"

constexpr MessageMapEntry CVarnodelDlg::kMessageEntries[] = {
    {WM_SYSCOMMAND, 0, 0, Handler<&CVarnodelDlg::OnSysCommand>},
    {WM_PAINT, 0, 0, Handler<&CVarnodelDlg::OnPaint>},
    {WM_QUERYDRAGICON, 0, 0, Handler<&CVarnodelDlg::OnQueryDragIcon>},
    {WM_COMMAND, BN_CLICKED, IDOK, Handler<&CVarnodelDlg::OnClickedEnter>},
};

constexpr MessageMap CVarnodelDlg::kMessageMap = {&CDialog::kMessageMap, kMessageEntries};

const MessageMap* CVarnodelDlg::GetMessageMap() const { return &kMessageMap; }

CVarnodelDlg::CVarnodelDlg(CWnd* pParent) : CDialog(IDD_CALCULATOR, pParent) {
  m_appIcon = LoadIcon(IDI_APP);
}

BOOL CVarnodelDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  // The About entry at the end of the system menu.
  if (CMenu* pSysMenu = GetSystemMenu(FALSE); pSysMenu != nullptr) {
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUT_MENU);
    if (!strAboutMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, ID_SYS_ABOUT, strAboutMenu);
    }
  }

  SetIcon(m_appIcon, TRUE);
  SetIcon(m_appIcon, FALSE);
  return TRUE;
}

void CVarnodelDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  if ((nID & 0xFFF0) == ID_SYS_ABOUT) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    CDialog::OnSysCommand(nID, lParam);
  }
}

void CVarnodelDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    RECT rect;
    GetClientRect(&rect);
    const int x = (rect.right - rect.left - cxIcon + 1) / 2;
    const int y = (rect.bottom - rect.top - cyIcon + 1) / 2;
    DrawIcon(dc.GetSafeHdc(), x, y, m_appIcon);
  } else {
    CDialog::OnPaint();
  }
}

HCURSOR CVarnodelDlg::OnQueryDragIcon() { return m_appIcon; }

void CVarnodelDlg::OnClickedEnter() {
  CWnd* numerator = GetDlgItem(IDC_NUMERATOR);
  CWnd* denominator = GetDlgItem(IDC_DENOMINATOR);
  CWnd* repetitions = GetDlgItem(IDC_REPETITIONS);
  CWnd* winPercent = GetDlgItem(IDC_WIN_PERCENT);

  char numeratorText[kFieldBufferSize] = {};
  char denominatorText[kFieldBufferSize] = {};
  char repetitionsText[kFieldBufferSize] = {};
  char winPercentText[kFieldBufferSize] = {};
  constexpr int kReadLimit = static_cast<int>(kFieldReadLimit);
  const int numeratorLength = numerator->GetWindowText(numeratorText, kReadLimit);
  const int denominatorLength = denominator->GetWindowText(denominatorText, kReadLimit);
  const int repetitionsLength = repetitions->GetWindowText(repetitionsText, kReadLimit);
  const int winPercentLength = winPercent->GetWindowText(winPercentText, kReadLimit);

  const CalcFieldTexts texts = {
      std::string_view(numeratorText, static_cast<std::size_t>(numeratorLength)),
      std::string_view(denominatorText, static_cast<std::size_t>(denominatorLength)),
      std::string_view(repetitionsText, static_cast<std::size_t>(repetitionsLength)),
      std::string_view(winPercentText, static_cast<std::size_t>(winPercentLength)),
  };
  if (const std::optional<FieldUpdate> update = ResolveEnter(texts)) {
    GetDlgItem(update->field)->SetWindowText(update->text.c_str());
  }
}
