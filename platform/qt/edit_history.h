#pragma once

class QLineEdit;

// Keeps the undo history of `edit` to its last step, as an edit control keeps one: after each
// change, once the event that made it is done, the steps before the last are dropped, so the
// history holds one text, however long the field is edited. The last step stays what it was:
// undo brings back the text before it (a program's write included) and redo the text after,
// and a typed run goes on in the same step. The text, caret and selection stay as they are.
void KeepOneUndoStep(QLineEdit& edit);
