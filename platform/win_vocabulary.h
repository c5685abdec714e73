#pragma once

// The Win32 vocabulary every header of the layer speaks: basic types, handles (HWND, HMENU,
// HDC, HICON), RECT, the WM_* messages, the style bits (WS_*, ES_*, BS_*, SS_*, DS_*), SM_*,
// MF_*, ICC_*, IDOK and IDCANCEL, and the framework's CN_COMMAND, ID_HELP and IDC_STATIC.
// Each backend gives it as backend/win_api.h from its own include folder: the system's own
// headers where the system is Windows, elsewhere a stand-in that gives the same names the same
// values.

#include "backend/win_api.h"
#include "platform/framework_ids.h"
