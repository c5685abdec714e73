#pragma once

// The framework's own numbers, beside the system's: plain definitions, as the system's
// resource headers spell them, so that a resource script can read them too.

// The notification code of a menu or accelerator command in WM_COMMAND.
#define CN_COMMAND 0

// The Help command.
#define ID_HELP 0xE146

// Identifier of controls that are never addressed.
#define IDC_STATIC (-1)

// The texts of the standard entries of a system menu, in the application's string table:
// Restore, Move, Size, Minimise, Maximise and Close.
#define IDS_SC_RESTORE 0xEF00
#define IDS_SC_MOVE 0xEF01
#define IDS_SC_SIZE 0xEF02
#define IDS_SC_MINIMIZE 0xEF03
#define IDS_SC_MAXIMIZE 0xEF04
#define IDS_SC_CLOSE 0xEF05

// What a screen reader calls the title bar's system-menu button (and the menu) and its close
// button, where the layer draws the title bar itself.
#define IDS_SYSTEM_MENU_NAME 0xEF10
#define IDS_CLOSE_BUTTON_NAME 0xEF11

// The layer's own messages: the desktop program's --help where the backend reads a toolkit's
// options ("%s" the program), the line said when no installed font covers Japanese ("%s" the
// program), and the same said in a message box where the system shows one.
#define IDS_PROGRAM_HELP 0xEF20
#define IDS_NO_JAPANESE_FONT_LINE 0xEF21
#define IDS_NO_JAPANESE_FONT_MESSAGE 0xEF22
