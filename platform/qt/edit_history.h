#pragma once

class QLineEdit;
class QString;

// Gives `edit` the face's one-step undo (EditUndoRecord) in place of the widget's own history:
// Ctrl+Z, Ctrl+Y and the Undo and Redo entries of the field's menu ask the record, which every
// change to the text is told of.
void KeepOneUndoStep(QLineEdit& edit);

// A program's write of the whole text: one step of the field's undo, the text shown from its
// start.
void WriteField(QLineEdit& edit, const QString& text);
