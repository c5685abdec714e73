#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/dialog.h"
#include "platform/message_map.h"
#include "platform/win_vocabulary.h"
#include "ui/infer_report.h"

// The texts of every field of 設定判別 (CP932), kept by its owner between two runs of it: the
// kinds' names, each row's name and odds, the draws and the hits, in the order of the fields'
// control numbers.
inline constexpr std::size_t kInferFieldCount =
    kInferKinds + kInferSettings + kInferSettings * kInferKinds + 1 + kInferKinds;
using InferFieldTexts = std::array<std::string, kInferFieldCount>;

// 設定判別: from the hits seen in some draws back to the machine's setting. A table of up to
// six settings by up to three kinds of hit (their names, and odds as fractions n/d), the draws
// and the hits of each kind; "判別" (or Enter anywhere in it) shows each setting's posterior as
// a number and a bar, the most likely setting, each kind's observed odds with its 95 % interval,
// or the first problem with the input. Escape, "閉じる" and the close button end it. It starts
// from the texts of its last run (the template's example the first time) and leaves them for
// the next one, so what was typed stays while the program runs.
class CInferDlg : public CDialog {
 public:
  // Built from IDD_INFER; `kept` holds the texts of the last run, if any, and receives this
  // run's; `pParent` is the calculator, which owns it while it runs. `kept` outlives the dialog.
  explicit CInferDlg(std::optional<InferFieldTexts>& kept, CWnd* pParent = nullptr);

  static const MessageMap kMessageMap;

  // The report shown now (empty before OnInitDialog).
  const InferReport& Report() const { return m_report; }

 protected:
  // The base's initialisation, the kept texts in the fields, then the first computation;
  // returns TRUE so that the focus goes to the first field.
  BOOL OnInitDialog() override;

  // "判別" (IDOK): reads the fields, computes and shows every result again. Never closes.
  void OnClickedCompute();

  // Keeps the fields' texts, then ends the dialog as the base does.
  void OnCancel() override;

  // WM_DRAWITEM of a bar: its share of the width filled, the rest left white, in a frame.
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

  const MessageMap* GetMessageMap() const override;

 private:
  static const MessageMapEntry kMessageEntries[];

  void Compute();
  void KeepTexts();

  std::optional<InferFieldTexts>& m_kept;
  InferFieldTexts m_texts;
  InferReport m_report;
};
