#pragma once

#include "platform/message_map.h"
#include "platform/win_vocabulary.h"
#include "platform/wnd.h"

// A modal dialog built from a dialog template of the resources.
class CDialog : public CWnd {
 public:
  // The dialog of template `nIDTemplate`, owned by `pParentWnd`; without one, DoModal makes
  // the application's main window the owner (unless that is this dialog).
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Creates the window and its controls from the template, calls OnInitDialog, gives the
  // focus to the first tab-stop control when it returns TRUE, places the dialog and runs it
  // modally until EndDialog; the owner takes no input meanwhile. The window is destroyed
  // before it returns. Returns the code given to EndDialog, or -1 when the template does not
  // exist or there is no application to run it in. A window destroyed from outside ends its
  // dialog as a cancel would (IDCANCEL through the message map, then EndDialog(IDCANCEL) if
  // that did not end it), and with it every dialog running over that one, innermost first.
  // May wait: while the dialog runs, its caller's stack waits for the user (where the loop
  // waits for a page's events, that stack is saved and resumed, so every caller of DoModal
  // may wait too).
  virtual INT_PTR DoModal();

  // Called once the controls exist, before the dialog is shown. Returns TRUE for the focus
  // to go to the first tab-stop control, FALSE when it has set the focus itself.
  virtual BOOL OnInitDialog();

  // Ends the modal loop; DoModal returns `nResult`. Does nothing without a window.
  void EndDialog(int nResult);

  static const MessageMap kMessageMap;

 protected:
  // IDOK and IDCANCEL: end the dialog with that code.
  virtual void OnOK();
  virtual void OnCancel();

  const MessageMap* GetMessageMap() const override;

  // A dialog's defaults: WM_CLOSE is IDCANCEL; WM_PAINT paints as the backend does.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static const MessageMapEntry kMessageEntries[];

  // The window that owns the dialog while it runs, or nullptr.
  CWnd* ModalOwner() const;

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
};
