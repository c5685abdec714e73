#include "ui/varnodel_dlg.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "calc/fields.h"
#include "calc/resolve.h"
#include "platform/first_press.h"
#include "platform/menu.h"
#include "platform/paint_dc.h"
#include "platform/user_api.h"
#include "platform/win_string.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/planner_dlg.h"

namespace {

// The calculator's fields and the controls that hold them, in the order of CalcFieldTexts.
struct FieldControl {
  CalcField field;
  int controlId;
  std::string_view CalcFieldTexts::*text;
};

constexpr FieldControl kFieldControls[] = {
    {CalcField::kNumerator, IDC_NUMERATOR, &CalcFieldTexts::numerator},
    {CalcField::kDenominator, IDC_DENOMINATOR, &CalcFieldTexts::denominator},
    {CalcField::kRepetitions, IDC_REPETITIONS, &CalcFieldTexts::repetitions},
    {CalcField::kWinPercent, IDC_WIN_PERCENT, &CalcFieldTexts::winPercent},
};

constexpr int ControlOf(CalcField field) {
  for (const FieldControl& control : kFieldControls) {
    if (control.field == field) return control.controlId;
  }
  return 0;
}

// What "enter" writes, from the fields' texts as `read(controlId, maxCount)` gives each: the
// control's text as GetWindowText copies it into a buffer of maxCount bytes.
template <typename Read>
std::optional<FieldUpdate> ResolveFields(Read read) {
  std::string fieldTexts[std::size(kFieldControls)];
  CalcFieldTexts texts;
  for (std::size_t i = 0; i < std::size(kFieldControls); ++i) {
    const FieldControl& field = kFieldControls[i];
    fieldTexts[i] = read(field.controlId, static_cast<int>(kFieldReadLimit));
    texts.*field.text = fieldTexts[i];
  }
  return ResolveEnter(texts);
}

// Reads the text of the control `nID` of `dlg` into `buffer`, as "enter" reads a field.
std::string_view ReadField(const CWnd& dlg, int nID, char (&buffer)[kFieldBufferSize]) {
  const int length = dlg.GetDlgItem(nID)->GetWindowText(buffer, static_cast<int>(kFieldReadLimit));
  return std::string_view(buffer, static_cast<std::size_t>(length));
}

// Appends the command `nID` named by the string `nStringID` to `menu` after a separator; nothing
// when the string is missing.
void AppendSysMenuEntry(CMenu& menu, UINT nStringID, UINT nID) {
  CString strName;
  strName.LoadString(nStringID);
  if (strName.IsEmpty()) return;
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, nID, strName);
}

}  // namespace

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

  // The planner's entry with 設定判別's beside it, then the About entry at the end of the
  // system menu, each group after a separator of its own.
  if (CMenu* pSysMenu = GetSystemMenu(FALSE); pSysMenu != nullptr) {
    AppendSysMenuEntry(*pSysMenu, IDS_PLANNER_MENU, ID_SYS_PLANNER);
    CString strInfer;
    strInfer.LoadString(IDS_INFER_MENU);
    if (!strInfer.IsEmpty()) pSysMenu->AppendMenu(MF_STRING, ID_SYS_INFER, strInfer);
    AppendSysMenuEntry(*pSysMenu, IDS_ABOUT_MENU, ID_SYS_ABOUT);
  }

  SetIcon(m_appIcon, TRUE);
  SetIcon(m_appIcon, FALSE);
  return TRUE;
}

void CVarnodelDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  if ((nID & 0xFFF0) == ID_SYS_ABOUT) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else if ((nID & 0xFFF0) == ID_SYS_PLANNER) {
    OpenPlanner();
  } else if ((nID & 0xFFF0) == ID_SYS_INFER) {
    CInferDlg dlgInfer(m_inferTexts, this);
    dlgInfer.DoModal();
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

void CVarnodelDlg::OpenPlanner() {
  // The chance and the draws as the fields hold them now, read as "enter" reads them.
  constexpr int kRead[] = {IDC_NUMERATOR, IDC_DENOMINATOR, IDC_REPETITIONS};
  char buffers[std::size(kRead)][kFieldBufferSize] = {};
  std::string_view texts[std::size(kRead)];
  for (std::size_t i = 0; i < std::size(kRead); ++i) {
    texts[i] = ReadField(*this, kRead[i], buffers[i]);
  }
  CPlannerDlg dlgPlanner(texts[0], texts[1], texts[2], this, &m_plannerTexts);
  dlgPlanner.DoModal();
}

HCURSOR CVarnodelDlg::OnQueryDragIcon() { return m_appIcon; }

std::optional<FirstPressAnswer> AnswerFirstPress(FirstPressReader read) {
  const std::optional<FieldUpdate> update = ResolveFields(read);
  if (!update) return std::nullopt;
  return FirstPressAnswer{ControlOf(update->field), update->text};
}

void CVarnodelDlg::OnClickedEnter() {
  const std::optional<FieldUpdate> update = ResolveFields([this](int controlId, int maxCount) {
    char buffer[kFieldBufferSize] = {};
    const int length = GetDlgItem(controlId)->GetWindowText(buffer, maxCount);
    return std::string(buffer, static_cast<std::size_t>(length));
  });
  if (update) SetDlgItemText(ControlOf(update->field), update->text.c_str());
}
