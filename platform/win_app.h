#pragma once

#include <string>

#include "platform/cmd_target.h"
#include "platform/win_vocabulary.h"

class CWnd;

namespace backend {
class ApplicationStart;
}

// The application: exactly one object of a class derived from CWinApp exists, constructed
// statically before the entry routine (AfxWinMain) runs; the entry then calls its
// InitInstance.
class CWinApp : public CCmdTarget {
 public:
  // Registers the object as the application; its name is set by the entry routine from the
  // executable's file name without its extension.
  CWinApp();
  ~CWinApp() override;

  // Prepares the application and runs it. TRUE starts the application's message loop,
  // FALSE ends the program once it returns. The base does nothing and returns TRUE.
  virtual BOOL InitInstance();

  // The Help command's default handler (ID_HELP). There is no help content: it does nothing.
  void OnHelp();

  // The main window, set by InitInstance; nullptr until then.
  CWnd* m_pMainWnd = nullptr;
  // The application's name: the executable's file name without its extension (CP932).
  LPCTSTR m_pszAppName = "";
  // The company key recorded by SetRegistryKey, empty until then (CP932).
  LPCTSTR m_pszRegistryKey = "";

 protected:
  // Records the company key under which per-user settings would be kept. Nothing is opened,
  // created or written.
  void SetRegistryKey(LPCTSTR lpszRegistryKey);

 private:
  friend class backend::ApplicationStart;

  void SetAppName(std::string name);

  std::string m_appName;
  std::string m_registryKey;
};

// The application object, or nullptr before it is constructed.
CWinApp* AfxGetApp();

// The entry routine: starts the backend on the display, names the application after the
// executable and calls InitInstance; runs the message loop when that returns TRUE. Returns 0
// when the program ends normally. When no display can be opened it prints one line to stderr
// and returns 1 (it never aborts); when memory runs out, anywhere in the run, the program
// ends with the line "varnodel: out of memory" on stderr and status 5. The command line is the backend's: its toolkit's standard
// options reach the toolkit; where the program has a terminal (Linux), --help and
// --version print to stdout and return 0 without a window, the version being the resources'
// kAppResources.version. The program's own code sees no argument.
int AfxWinMain(int argc, char* argv[]);
