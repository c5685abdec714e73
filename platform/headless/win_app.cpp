#include "platform/backend.h"

namespace backend {

int RunApplication(int, char*[], ApplicationStart& start) {
  if (!start.HasApplication()) return 1;
  // No message loop of its own: the program ends when InitInstance returns.
  start.Start("varnodel");
  return 0;
}

}  // namespace backend
