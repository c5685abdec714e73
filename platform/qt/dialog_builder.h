#pragma once

#include <QFont>
#include <Qt>
#include <vector>

#include "platform/dialog_plan.h"
#include "platform/dialog_units.h"
#include "platform/qt/dialog_widget.h"
#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

class QWidget;

// Turns a dialog template into Qt widgets.

// The template's font: its face or the face's Linux substitute, its size in points, weight
// (0 is the normal weight) and slant. The first time a template asks for the Japanese
// character set (SHIFTJIS_CHARSET) and no installed font covers Japanese, says so in one line
// on stderr, naming the packages to install.
QFont TemplateFont(const DialogFontTemplate& font);

// The font of a dialog with `style`: the template's font with DS_SETFONT; without it the
// fixed system font for DS_FIXEDSYS, else the system font.
QFont DialogFont(DWORD style, const DialogFontTemplate& font);

// The dialog base units of `font`, measured with the font's own metrics.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// The window flags of a dialog with `style` and `exStyle`: caption, system menu (close
// button), minimise and maximise boxes; a window of its own in the task bar for
// WS_EX_APPWINDOW, a dialog over its owner otherwise.
Qt::WindowFlags DialogWindowFlags(DWORD style, DWORD exStyle);

// Creates control `index` of `plan` as a child of `window`, after the ones before it in template
// order (which is their tab order), where the plan places it, with its focus, access key and
// reader label. Buttons report their clicks to `window`. A control is named "control_<id>" (a
// static "static_<index>").
QWidget* BuildControl(const DialogPlan& plan, std::size_t index, DialogWidget& window);
