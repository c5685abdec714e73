#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/message_map.h"
#include "platform/win_vocabulary.h"
#include "res/resource.h"
#include "ui/planner_report.h"

// The planner: for the calculator's chance n/d and its own fields (at least k wins, the draws,
// the guaranteed draw, the price of a draw) it shows the chance and cost of those draws, the
// expected draws and cost to the first win, a table of targets, a table of the denominator's
// multiples and the curve of the chance over the draws, with the milestones marked. "計算"
// (or Enter anywhere in it) computes again; Escape, "閉じる" and the close button end it. It
// changes nothing of the calculator.
// What was typed into the planner, kept by the calculator from one opening to the next.
struct PlannerFieldTexts {
  // The planner's edit fields, in the order of CPlannerDlg::kFieldIds (CP932).
  static constexpr std::size_t kCount = 11;
  std::array<std::string, kCount> texts;
  // The calculator's numerator, denominator and draws when the planner last opened: while
  // they stay the same, the planner's own chance and draws stay too.
  std::array<std::string, 3> fromCalculator;
  // The guarantee's check box.
  bool guaranteed = false;
  bool kept = false;
};

class CPlannerDlg : public CDialog {
 public:
  // Built from IDD_PLANNER for the calculator's numerator, denominator and draws, CP932 as read
  // from its fields (copied); `pParent` is the calculator, which owns it while it runs.
  // `kept` (may be nullptr) is where the texts of the fields are kept when the planner ends and
  // where they come back from: the chance and the draws are the calculator's unless those
  // stayed as they were at the last opening.
  CPlannerDlg(std::string_view numerator, std::string_view denominator,
              std::string_view repetitions, CWnd* pParent = nullptr,
              PlannerFieldTexts* kept = nullptr);

  // The edit fields, in tab order.
  static constexpr std::array<int, PlannerFieldTexts::kCount> kFieldIds = {
      IDC_PLAN_WINS,   IDC_PLAN_NUMERATOR, IDC_PLAN_DENOMINATOR, IDC_PLAN_DRAWS,
      IDC_PLAN_TARGET, IDC_PLAN_PITY,      IDC_PLAN_SOFT_PITY,   IDC_PLAN_SOFT_STEP,
      IDC_PLAN_CURRENT, IDC_PLAN_FEATURED, IDC_PLAN_COST};

  static const MessageMap kMessageMap;

  // The report shown now (empty before OnInitDialog).
  const PlannerReport& Report() const { return m_report; }

 protected:
  // The base's initialisation, the calculator's draws in the draws field, then the first
  // computation; returns TRUE so that the focus goes to the first field, k.
  BOOL OnInitDialog() override;

  // "計算" (IDOK), and a click on the guarantee's check box: reads the fields, computes and
  // shows every text and the curve again. Never closes the dialog.
  void OnClickedCompute();

  // Escape, "閉じる", the close button: keeps what was typed, then ends the dialog.
  void OnCancel() override;

  // WM_DRAWITEM of the curve: the axes, the curve, its milestones and the given draws in the
  // control's area.
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

  const MessageMap* GetMessageMap() const override;

 private:
  static const MessageMapEntry kMessageEntries[];

  void Compute();
  void Keep();

  PlannerFieldTexts* m_kept;
  std::string m_numerator;
  std::string m_denominator;
  std::string m_repetitions;
  PlannerReport m_report;
};
