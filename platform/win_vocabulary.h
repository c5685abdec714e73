#pragma once

// The Win32 vocabulary every header of the layer speaks: basic types, handles (HWND, HMENU,
// HDC, HICON), RECT, the WM_* messages, the style bits (WS_*, ES_*, BS_*, SS_*, DS_*), SM_*,
// MF_*, ICC_*, IDOK and IDCANCEL, and the framework's CN_COMMAND, ID_HELP and IDC_STATIC.
// On Windows it is the system's own headers (platform/win32/win_api.h); elsewhere the backend's stand-in, which gives
// the same names the same values.

#ifdef _WIN32
#include "platform/win32/win_api.h"
#else
#include "platform/qt/win_api.h"
#endif

#include "platform/framework_ids.h"
