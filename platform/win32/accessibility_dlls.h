#pragma once

#include <oleacc.h>

#include "platform/win_vocabulary.h"

// The functions of the DLLs a screen reader's questions need: oleacc for the system's
// accessible objects, ole32 for COM and oleaut32 for the texts handed out. They are loaded from
// the system folder on the first question (a WM_GETOBJECT), not at start, so a program that no
// screen reader asks pays nothing for them.
struct AccessibilityDlls {
  decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
  decltype(&LresultFromObject) lresultFromObject = nullptr;
  decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;
};

// The loaded functions, with COM initialised as a single-threaded apartment on the calling
// thread, which a reader in another process reaches the objects through; null when a DLL or a
// function is missing or COM cannot start there. The first call loads; later calls give the same
// answer. Call it only from the thread of the dialogs.
const AccessibilityDlls* LoadAccessibilityDlls();

// Ends what LoadAccessibilityDlls started on the calling thread (COM), if anything; the DLLs
// stay loaded until the process ends. Call it once the message loop has ended.
void ReleaseAccessibilityDlls();
