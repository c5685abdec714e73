#pragma once

// The Win32 vocabulary of the layer on Windows: the system's own headers, and the one call the
// dialogs make differently from them. Texts passed as LPTSTR/LPCTSTR are CP932 byte strings
// (UNICODE is not defined); the layer itself calls the wide (W) functions. Included through
// platform/win_vocabulary.h only.

#ifndef NOMINMAX
#define NOMINMAX
#endif
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

// The system's LoadIcon takes a module and a name; the dialogs load the application's icon by
// its number alone.
#undef LoadIcon

// The icon `nIDResource` of the program's own resources at the standard icon size
// (SM_CXICON x SM_CYICON); a shared icon, valid for the life of the process and never released.
// nullptr when the program holds no such icon.
HICON LoadIcon(UINT nIDResource);
