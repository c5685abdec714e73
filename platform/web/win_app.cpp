#include "platform/backend.h"
#include "platform/web/page.h"

namespace backend {

int RunApplication(int, char*[], ApplicationStart& start) {
  if (!start.HasApplication()) return 1;
  // A page has no message loop of the program's own: whatever InitInstance returns, the
  // program ends once it returns, and the page says so.
  start.Start("varnodel");
  page::Ended();
  return 0;
}

}  // namespace backend
