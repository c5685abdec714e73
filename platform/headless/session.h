#pragma once

#include <functional>

#include "platform/headless/handles.h"
#include "platform/headless/headless.h"

// Between the headless backend's hooks and the driver of headless.h.
namespace headless {

// The step the test gave for the next dialog to open, or an empty one.
std::function<void(RunningDialog&)> TakeNextDialogStep();

// Opens the system menu of the dialog window `window` and sends the entry chosen, if any, as
// WM_SYSCOMMAND.
void TrackSystemMenu(WindowHandle& window);

// Has the owner of every invalid owner-drawn control of `window` draw it (WM_DRAWITEM).
void DrawInvalidControls(WindowHandle& window);

}  // namespace headless
