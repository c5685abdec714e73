/*
 * Runs the dialog that turns typed odds, draws and hits into a report and draws its bars. Opening
 * it and pressing IDOK both lead to Compute, which copies the fields into m_texts and m_kept, has
 * MakeInferReport build m_report, and writes the results into the controls. The bars are painted
 * later, when WM_DRAWITEM arrives, from the m_report of that moment. One field order, set by
 * kFields, ties the controls, the kept texts and the report's input together.
 */
#include "ui/infer_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/fields.h"
#include "platform/dc.h"
#include "platform/win_string.h"
#include "platform/wnd.h"
#include "res/resource.h"

namespace {

// The fields in the order of InferFieldTexts.
constexpr std::array<int, kInferFieldCount> kFields = [] {
  // Compute consumes the texts in exactly this order, so a change here needs the same change
  // there. The odds run row by row: with three kinds, cell 4 is the second kind of the second
  // setting.
  std::array<int, kInferFieldCount> ids{};
  std::size_t next = 0;
  for (std::size_t k = 0; k < kInferKinds; ++k) {
    ids[next++] = IDC_INFER_KIND_NAME_FIRST + static_cast<int>(k);
  }
  for (std::size_t s = 0; s < kInferSettings; ++s) {
    ids[next++] = IDC_INFER_SETTING_NAME_FIRST + static_cast<int>(s);
  }
  for (std::size_t cell = 0; cell < kInferSettings * kInferKinds; ++cell) {
    ids[next++] = IDC_INFER_ODDS_FIRST + static_cast<int>(cell);
  }
  ids[next++] = IDC_INFER_DRAWS;
  for (std::size_t k = 0; k < kInferKinds; ++k) {
    ids[next++] = IDC_INFER_HITS_FIRST + static_cast<int>(k);
  }
  return ids;
}();

// The bars' colours.
constexpr COLORREF kBarBackground = RGB(255, 255, 255);
constexpr COLORREF kBarFrame = RGB(160, 160, 160);
constexpr COLORREF kBar = RGB(0, 70, 200);
constexpr COLORREF kBestBar = RGB(210, 30, 30);

}  // namespace

constexpr MessageMapEntry CInferDlg::kMessageEntries[] = {
    {WM_DRAWITEM, 0, 0, Handler<&CInferDlg::OnDrawItem>},
    {WM_COMMAND, BN_CLICKED, IDOK, Handler<&CInferDlg::OnClickedCompute>},
};

constexpr MessageMap CInferDlg::kMessageMap = {&CDialog::kMessageMap, kMessageEntries};

const MessageMap* CInferDlg::GetMessageMap() const { return &kMessageMap; }

CInferDlg::CInferDlg(std::optional<InferFieldTexts>& kept, CWnd* pParent)
    : CDialog(IDD_INFER, pParent), m_kept(kept) {}

BOOL CInferDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Without kept texts the fields stay as the dialog template filled them, and Compute then reads
  // those.
  if (m_kept) {
    for (std::size_t i = 0; i < kFields.size(); ++i)
      SetDlgItemText(kFields[i], (*m_kept)[i].c_str());
  }
  Compute();
  return TRUE;
}

void CInferDlg::OnClickedCompute() { Compute(); }

void CInferDlg::OnCancel() {
  // The fields must be read while their controls still exist, so this comes before the base ends
  // the dialog. Edits made since the last computation are kept too.
  KeepTexts();
  CDialog::OnCancel();
}

void CInferDlg::KeepTexts() {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    char buffer[kFieldBufferSize] = {};
    int length = 0;
    // A missing control leaves length at 0, so its text becomes empty and the later texts keep
    // their places.
    if (const CWnd* field = GetDlgItem(kFields[i]); field != nullptr) {
      length = field->GetWindowText(buffer, static_cast<int>(kFieldReadLimit));
    }
    m_texts[i].assign(buffer, static_cast<std::size_t>(std::max(length, 0)));
  }
  m_kept = m_texts;
}

void CInferDlg::Compute() {
  KeepTexts();
  // The input holds views into m_texts, not copies, so m_texts must stay unchanged until
  // MakeInferReport returns.
  InferInput input;
  std::size_t next = 0;
  for (std::string_view& name : input.kindNames) name = m_texts[next++];
  for (std::string_view& name : input.settingNames) name = m_texts[next++];
  for (auto& row : input.odds) {
    for (std::string_view& cell : row) cell = m_texts[next++];
  }
  input.draws = m_texts[next++];
  for (std::string_view& count : input.hits) count = m_texts[next++];
  m_report = MakeInferReport(input);

  for (std::size_t s = 0; s < kInferSettings; ++s) {
    SetDlgItemText(IDC_INFER_POSTERIOR_FIRST + static_cast<int>(s), m_report.posteriors[s].c_str());
    if (CWnd* bar = GetDlgItem(IDC_INFER_BAR_FIRST + static_cast<int>(s)); bar != nullptr) {
      bar->Invalidate();
    }
  }
  SetDlgItemText(IDC_INFER_MOST_LIKELY, m_report.mostLikely.c_str());
  for (std::size_t k = 0; k < kInferKinds; ++k) {
    SetDlgItemText(IDC_INFER_RATE_FIRST + static_cast<int>(k), m_report.rates[k].c_str());
    SetDlgItemText(IDC_INFER_LOWER_FIRST + static_cast<int>(k), m_report.lowers[k].c_str());
    SetDlgItemText(IDC_INFER_UPPER_FIRST + static_cast<int>(k), m_report.uppers[k].c_str());
  }
  std::string message;
  if (m_report.problem != InferProblem::kNone) {
    CString text;
    // The problem's numeric value is the offset of its string from IDS_INFER_NO_SETTINGS, so the
    // string ids and the enumerators must stay in step. Without a problem the empty message clears
    // the previous one.
    text.LoadString(IDS_INFER_NO_SETTINGS + static_cast<UINT>(m_report.problem));
    message = static_cast<LPCTSTR>(text);
    message += m_report.problemSubject;
  }
  SetDlgItemText(IDC_INFER_MESSAGE, message.c_str());
}

void CInferDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  const int row = nIDCtl - IDC_INFER_BAR_FIRST;
  if (row < 0 || row >= static_cast<int>(kInferSettings) || lpDrawItemStruct == nullptr) return;
  CDC dc;
  if (!dc.Attach(lpDrawItemStruct->hDC)) return;
  const RECT area = lpDrawItemStruct->rcItem;
  dc.FillSolidRect(&area, kBarBackground);
  const double share = m_report.shares[static_cast<std::size_t>(row)];
  const int inner = static_cast<int>(area.right - area.left) - 2;
  // The frame takes one pixel on each side: an area 102 wide leaves 100, and a share of 0.25 fills
  // 25. A share that is not finite counts as 0, because clamp would let a NaN through to lround.
  const int filled = static_cast<int>(
      std::lround(std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0) * inner));
  if (filled > 0) {
    const RECT bar = {area.left + 1, area.top + 1, area.left + 1 + filled, area.bottom - 1};
    // Settings that tie for the largest share all get the best colour; with no most likely
    // setting, none does.
    const bool best = !m_report.mostLikely.empty() &&
                      m_report.shares[static_cast<std::size_t>(row)] ==
                          *std::max_element(m_report.shares.begin(), m_report.shares.end());
    dc.FillSolidRect(&bar, best ? kBestBar : kBar);
  }
  dc.SetDCPenColor(kBarFrame);
  // A RECT's right and bottom lie just outside it, hence the - 1. LineTo leaves out its end point,
  // which the next line then draws.
  dc.MoveTo(area.left, area.top);
  dc.LineTo(area.right - 1, area.top);
  dc.LineTo(area.right - 1, area.bottom - 1);
  dc.LineTo(area.left, area.bottom - 1);
  dc.LineTo(area.left, area.top);
  // The message only lends its device context, so it is let go before dc is destroyed.
  dc.Detach();
}
