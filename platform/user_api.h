#pragma once

#include "platform/win_types.h"

// Free functions of the windowing layer: icons, metrics and the start-up calls of the
// common controls and the control container.

// The icon `nIDResource` of the application's resources at the standard icon size; a
// shared icon, valid for the life of the process and never released. nullptr when the
// resources hold no such icon.
HICON LoadIcon(UINT nIDResource);

// Draws `hIcon` at its standard size with its top-left corner at (x, y) of the device
// context. Returns FALSE, drawing nothing, when either handle is nullptr.
BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon);

// SM_CXICON and SM_CYICON: the standard icon size in pixels (32). 0 for any other index.
int GetSystemMetrics(int nIndex);

inline constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;

struct INITCOMMONCONTROLSEX {
  DWORD dwSize = 0;
  DWORD dwICC = 0;
};

// Registers the common control classes: nothing to do with Qt widgets. Returns TRUE when
// the structure's size field is right, FALSE otherwise (or for nullptr).
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);

// Lets dialogs host embedded controls: nothing to do with Qt widgets.
void AfxEnableControlContainer();
