#pragma once

#include <QString>
#include <functional>

#include "platform/dialog.h"

class QMenu;
class QTimer;
class QWidget;

// Helpers for tests that run the layer's dialogs in-process on Qt's offscreen platform.

// Runs `dialog` modally; `steps` run inside its modal loop once its window is shown and
// active, with that window. When they return and the dialog still runs, it is ended with
// IDCANCEL. Returns what DoModal returns.
INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget& window)>& steps);

// Schedules `steps` for the next modal window that opens above `current` (the window that
// is modal now, or nullptr), once it is shown and active. Tests use it for a dialog that a
// step opens, and end that dialog themselves. Returns the timer that waits for the window;
// it deletes itself once the steps have run.
QTimer* WhenNextModalOpens(const QWidget* current, std::function<void(QWidget& window)> steps);

// Schedules `steps` for the next pop-up menu that opens, with that menu.
QTimer* WhenPopupOpens(std::function<void(QMenu& menu)> steps);

// Types `text` into the widget that has the keyboard focus, one key event per character.
void TypeText(const QString& text);

// Presses and releases `key` (with `modifiers`) on the widget that has the keyboard focus.
void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The child of `window` that stands for the control `id` (objectName "control_<id>").
QWidget* Control(const QWidget& window, int id);

// The text of the line edit behind the control `id` of `window`.
QString FieldText(const QWidget& window, int id);

// The text of the label behind the static control `id` of `window`.
QString LabelText(const QWidget& window, int id);

// Gives the field `id` of `window` the focus and types `text` over whatever it holds, with real
// key events (select all, BackSpace, then one key a character).
void TypeInto(QWidget& window, int id, const QString& text);
