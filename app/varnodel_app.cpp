/*
 * Does the program's work inside InitInstance, which registers the common controls and the
 * settings key, then blocks in the modal dialog until it closes.
 */
#include "app/varnodel_app.h"

#include "platform/user_api.h"
#include "res/resource.h"
#include "ui/varnodel_dlg.h"

namespace {

// The company key of the per-user settings, CP932:
// "アプリケーション ウィザードで生成されたローカル アプリケーション".
constexpr char kRegistryKey[] =
    "\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93"
    "\x20"
    "\x83\x45\x83\x42\x83\x55\x81\x5b\x83\x68\x82\xc5\x90\xb6\x90\xac\x82\xb3\x82\xea\x82\xbd"
    "\x83\x8d\x81\x5b\x83\x4a\x83\x8b"
    "\x20"
    "\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93";

}  // namespace

constexpr MessageMapEntry CVarnodelApp::kMessageEntries[] = {
    {WM_COMMAND, CN_COMMAND, ID_HELP, Handler<&CWinApp::OnHelp>},
};

constexpr MessageMap CVarnodelApp::kMessageMap = {&CWinApp::kMessageMap, kMessageEntries};

const MessageMap* CVarnodelApp::GetMessageMap() const { return &kMessageMap; }

CVarnodelApp::CVarnodelApp() = default;

CVarnodelApp theApp;

BOOL CVarnodelApp::InitInstance() {
  INITCOMMONCONTROLSEX initCtrls;
  // The call reads this size to tell which structure it was given, so it must be set first.
  initCtrls.dwSize = sizeof(initCtrls);
  initCtrls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&initCtrls);

  CWinApp::InitInstance();

  AfxEnableControlContainer();

  SetRegistryKey(kRegistryKey);

  CVarnodelDlg dlg;
  // Set before DoModal, which blocks; dlg is a local, so the pointer is good only until
  // InitInstance returns.
  m_pMainWnd = &dlg;
  dlg.DoModal();

  return FALSE;
}
