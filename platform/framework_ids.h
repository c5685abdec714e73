#pragma once

// The framework's own numbers, beside the system's: plain definitions, as the system's
// resource headers spell them, so that a resource script can read them too.

// The notification code of a menu or accelerator command in WM_COMMAND.
#define CN_COMMAND 0

// The Help command.
#define ID_HELP 0xE146

// Identifier of controls that are never addressed.
#define IDC_STATIC (-1)
