#include "platform/web/page.h"
#include "platform/win_app.h"

int AfxWinMain(int, char*[]) {
  CWinApp* const app = AfxGetApp();
  if (app == nullptr) return 1;
  // The program's name, as the executable's would be.
  app->SetAppName("varnodel");
  // A page has no message loop of the program's own: whatever InitInstance returns, the
  // program ends once it returns, and the page says so.
  app->InitInstance();
  page::Ended();
  return 0;
}
