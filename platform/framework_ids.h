#pragma once

// The framework's own numbers, beside the system's: plain definitions, so that a resource
// script can read them too.

// The notification code of a menu or accelerator command in WM_COMMAND.
#ifndef CN_COMMAND
#define CN_COMMAND 0
#endif

// The Help command.
#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

// Identifier of controls that are never addressed.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
