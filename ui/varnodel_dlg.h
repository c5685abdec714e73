#pragma once

#include "ui/planner_dlg.h"
#include <optional>

#include "platform/dialog.h"
#include "platform/message_map.h"
#include "platform/win_vocabulary.h"
#include "ui/infer_dlg.h"

// The calculator: four fields (numerator, denominator, repetitions, winning percentage) and
// the "enter" button. Each press of "enter" (or Enter anywhere in the dialog) fills in the
// missing value; the dialog stays open until it is cancelled.
class CVarnodelDlg : public CDialog {
 public:
  // Built from IDD_CALCULATOR; loads the application icon.
  explicit CVarnodelDlg(CWnd* pParent = nullptr);

  static const MessageMap kMessageMap;

 protected:
  // The base's initialisation, the planner's and 設定判別's entries and the About entry at the
  // end of the system menu, then the window's big and small icons; returns TRUE so that the focus goes to
  // the first tab stop, "enter".
  BOOL OnInitDialog() override;

  // WM_SYSCOMMAND: the About entry (any identifier 0x0010 to 0x001F) opens the About box, the
  // planner's (0x0040 to 0x004F) the planner, 設定判別's (0x0050 to 0x005F) 設定判別; every other command gets the default processing
  // (move, minimise, restore, close).
  void OnSysCommand(UINT nID, LPARAM lParam);

  // WM_PAINT: while minimised, the icon centred in the client area; otherwise the base's.
  void OnPaint();
  // WM_QUERYDRAGICON: the application icon.
  HCURSOR OnQueryDragIcon();
  // "enter" (IDOK): reads the four fields, resolves them and writes the one result, if any,
  // into the field it names. Never closes the dialog.
  void OnClickedEnter();

  const MessageMap* GetMessageMap() const override;

 private:
  static const MessageMapEntry kMessageEntries[];

  // Runs the planner modally for the chance and the draws the fields hold now; the fields keep
  // their texts.
  void OpenPlanner();

  HICON m_appIcon = nullptr;
  // What was typed into the planner, kept while the calculator runs.
  PlannerFieldTexts m_plannerTexts;
  // What 設定判別 held when it last closed, for the next time it opens.
  std::optional<InferFieldTexts> m_inferTexts;
};
