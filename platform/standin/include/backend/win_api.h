#pragma once

#include <cstdint>

// The stand-in for the Win32 vocabulary, shared by the backends that run outside Windows (Qt,
// web): the basic types, handles, messages, style bits and the few API functions the dialogs
// use, under the names and with the values <windows.h> and <commctrl.h> give them. Texts passed as LPTSTR/LPCTSTR are CP932 byte
// strings. Included through platform/win_vocabulary.h only.

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using UINT = unsigned int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using WORD = std::uint16_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using TCHAR = char;
using LPTSTR = char*;
using LPCTSTR = const char*;

// Handles. Each stands for an object of the backend (its handles.h maps them).
// A window: the backend's object of a dialog or of one of its controls.
struct WindowHandle;
using HWND = WindowHandle*;
// A pop-up menu.
struct MenuHandle;
using HMENU = MenuHandle*;
// An icon loaded from the application's resources; shared, never released.
struct IconResource;
using HICON = const IconResource*;
using HCURSOR = HICON;
// A device context opened for painting.
struct DeviceContext;
using HDC = DeviceContext*;

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};

// A colour: red in the low byte, then green, then blue.
using COLORREF = DWORD;
constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GetGValue(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// Background modes of text drawing.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// What WM_DRAWITEM hands to the owner of an owner-drawn control: the kind and identifier of
// the control, what to draw, the control's window and a device context open on it, and the
// rectangle to draw in (the control's client area).
struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem;
  UINT_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// DRAWITEMSTRUCT's kind of control and action.
inline constexpr UINT ODT_STATIC = 5;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;

constexpr WORD LOWORD(WPARAM value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(WPARAM value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
  return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}
// A point packed as a message's LPARAM: x in the low word, y in the high word, each as 16 bits.
constexpr LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>((static_cast<DWORD>(static_cast<WORD>(high)) << 16) |
                             static_cast<WORD>(low));
}

// Dialog box command identifiers.
#define IDOK 1
#define IDCANCEL 2

// Messages.
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_SETICON = 0x0080;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;

// Notification code of WM_COMMAND: a button click.
inline constexpr UINT BN_CLICKED = 0;

// WM_SETICON's first parameter.
inline constexpr WPARAM ICON_SMALL = 0;
inline constexpr WPARAM ICON_BIG = 1;

// System commands (WM_SYSCOMMAND); the low four bits are the system's own.
inline constexpr UINT SC_SIZE = 0xF000;
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_MAXIMIZE = 0xF030;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_KEYMENU = 0xF100;
inline constexpr UINT SC_RESTORE = 0xF120;

// Menu item flags.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// System metrics.
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

// number * numerator / denominator, rounded half away from zero, from an exact 64-bit product;
// -1 when denominator is 0: Windows' MulDiv.
constexpr int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  long long product = static_cast<long long>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  if (product < 0) product = -product;
  const long long divisor = denominator < 0 ? -static_cast<long long>(denominator) : denominator;
  const long long quotient = (product + divisor / 2) / divisor;
  return static_cast<int>(negative ? -quotient : quotient);
}

// Window styles shared by dialogs and controls.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
// For a top-level window the two bits below are the minimise and maximise boxes; for a
// control they are the group start and the tab stop.
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;

// Extended window style: the window has its own task-bar entry.
inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000;

// Dialog styles.
inline constexpr DWORD DS_FIXEDSYS = 0x0008;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_CENTER = 0x0800;

// Button styles (the low four bits hold the kind).
inline constexpr DWORD BS_TYPEMASK = 0x000F;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;

// A check box's states.
inline constexpr UINT BST_UNCHECKED = 0x0000;
inline constexpr UINT BST_CHECKED = 0x0001;
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;

// Static styles (the low five bits hold the kind).
inline constexpr DWORD SS_TYPEMASK = 0x001F;
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
// An owner-drawn static: its owner draws it at each WM_DRAWITEM.
inline constexpr DWORD SS_OWNERDRAW = 0x000D;
inline constexpr DWORD SS_NOPREFIX = 0x0080;

// Character set of a font: Shift-JIS, the Japanese one.
inline constexpr int SHIFTJIS_CHARSET = 128;

// Edit styles.
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// Icons, metrics and the start-up call of the common controls.

// The icon `nIDResource` of the application's resources at the standard icon size; a
// shared icon, valid for the life of the process and never released. nullptr when the
// resources hold no such icon.
HICON LoadIcon(UINT nIDResource);

// Draws `hIcon` at its standard size with its top-left corner at (x, y) of the device
// context. Returns FALSE, drawing nothing, when either handle is nullptr.
BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon);

// The standard icon size in pixels, both ways, outside Windows.
inline constexpr int kStandardIconSize = 32;

// SM_CXICON and SM_CYICON: the standard icon size in pixels (kStandardIconSize). 0 for any other
// index.
int GetSystemMetrics(int nIndex);

inline constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;

struct INITCOMMONCONTROLSEX {
  DWORD dwSize = 0;
  DWORD dwICC = 0;
};

// Registers the common control classes: nothing to do outside Windows. Returns TRUE when
// the structure's size field is right, FALSE otherwise (or for nullptr).
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);
