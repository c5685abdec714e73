#include "ui/about_dlg.h"

#include "res/resource.h"

// No entries of its own: OK and Cancel are the base's.
constexpr MessageMap CAboutDlg::kMessageMap = {&CDialog::kMessageMap, {}};

const MessageMap* CAboutDlg::GetMessageMap() const { return &kMessageMap; }

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT_BOX) {}
