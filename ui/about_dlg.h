#pragma once

#include "platform/dialog.h"
#include "platform/message_map.h"

// The version information: the icon, the application's name and version, a second line and
// OK. OK, Enter, Escape and the close button end it.
class CAboutDlg : public CDialog {
 public:
  // Built from IDD_ABOUT_BOX; the application's main window owns it while it runs.
  CAboutDlg();

  static const MessageMap kMessageMap;

 protected:
  const MessageMap* GetMessageMap() const override;
};
