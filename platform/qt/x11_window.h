#pragma once

#include <QWindow>
#include <functional>
#include <optional>

// What the X11 window system offers the backend's windows beyond Qt's own calls. Off X11 (on
// Wayland, offscreen) each does nothing and says so.

// Whether the window manager holds `window` minimised (its WM_STATE is IconicState). No value
// off X11. Without a window manager nothing is ever minimised, whatever was asked for.
std::optional<bool> X11Iconic(const QWindow& window);

// Asks the window manager to move `window` from the keyboard (_NET_WM_MOVERESIZE with
// _NET_WM_MOVERESIZE_MOVE_KEYBOARD: the arrows move it, Return ends, Escape cancels). False,
// asking nothing, off X11 or when the window manager does not announce _NET_WM_MOVERESIZE.
bool X11StartKeyboardMove(const QWindow& window);

// Has `lost` called, from the event loop, with the id of each X window of this program that
// is destroyed (DestroyNotify), whoever destroyed it; the program's own windows are among
// them, so `lost` tells apart the ones it still counts on. Installed once for the life of the
// application, which owns it and removes it when it goes; does nothing off X11.
void WatchX11WindowLoss(std::function<void(WId)> lost);
