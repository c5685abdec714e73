#pragma once

#include <string_view>
#include <vector>

#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

// The in-memory extended dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items) of
// `dialog`, ready for DialogBoxIndirectParamW: the caption, origin, size in dialog units,
// styles and, with DS_SETFONT, the font; then the controls in template order as the predefined
// classes Button, Edit and Static, each with its identifier, position, size, style and text. An
// icon static names its icon resource by number. Texts are UTF-16; the buffer starts on a
// DWORD boundary and every item is DWORD-aligned within it. A non-empty `face` is written in
// place of the template's face; the font's size, weight, slant and character set stay the
// template's.
std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog, std::wstring_view face = {});
