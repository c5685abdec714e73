#pragma once

#include <cstddef>
#include <string_view>

class QLineEdit;
class QString;

// Gives `edit`, the control of index `index` of its dialog, the face's one-step undo in place of
// the widget's own history: the field tells the dialog's loop (ModalLoop) of every edit the user
// makes, and Ctrl+Z, Ctrl+Y and the Undo and Redo entries of the field's menu go to it as the
// dialog manager's keys.
void KeepOneUndoStep(QLineEdit& edit, std::size_t index);

// A program's write of the whole text, the text shown from its start.
void WriteField(QLineEdit& edit, const QString& text);

// What an undo or redo brings back: `text`, the caret at `caret`; no edit of the user's.
void RestoreField(QLineEdit& edit, std::u16string_view text, std::size_t caret);
