#include "platform/qt/edit_history.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <QStringView>
#include <algorithm>

namespace {

// The field as the user sees it: its text, caret and selection.
struct EditState {
  QString text;
  int cursor = 0;
  int selectionStart = -1;
  int selectionLength = 0;
};

EditState StateOf(const QLineEdit& edit) {
  return {edit.text(), edit.cursorPosition(), edit.selectionStart(),
          static_cast<int>(edit.selectedText().size())};
}

void Restore(QLineEdit& edit, const EditState& state) {
  if (state.selectionStart >= 0) {
    // The caret stands at one end of a selection: select towards it.
    const bool caretAtStart = state.cursor == state.selectionStart;
    if (caretAtStart) {
      edit.setSelection(state.selectionStart + state.selectionLength, -state.selectionLength);
    } else {
      edit.setSelection(state.selectionStart, state.selectionLength);
    }
  } else if (edit.hasSelectedText() || edit.cursorPosition() != state.cursor) {
    edit.setCursorPosition(state.cursor);
  }
}

// Where the last step changed `before` into `now`: from `start`, `removed` characters of
// `before` gave way to `inserted` characters of `now`.
struct Change {
  qsizetype start = 0;
  qsizetype removed = 0;
  qsizetype inserted = 0;
};

bool Explains(const QString& before, const QString& now, const Change& change) {
  return change.start >= 0 && change.start + change.removed <= before.size() &&
         change.start + change.inserted <= now.size() &&
         QStringView(before).left(change.start) == QStringView(now).left(change.start) &&
         QStringView(before).mid(change.start + change.removed) ==
             QStringView(now).mid(change.start + change.inserted);
}

// The change from `before` to `now`: where the caret tells it (a typed or pasted text ends at
// the caret, a removal leaves the caret where it was), else between the longest common start
// and end of the two texts.
Change ChangeBetween(const QString& before, const QString& now, int cursor) {
  const qsizetype grown = now.size() - before.size();
  if (grown > 0) {
    const Change typed{cursor - grown, 0, grown};
    if (Explains(before, now, typed)) return typed;
  } else if (grown < 0) {
    const Change removed{cursor, -grown, 0};
    if (Explains(before, now, removed)) return removed;
  }
  const qsizetype shorter = std::min(before.size(), now.size());
  Change change;
  while (change.start < shorter && before.at(change.start) == now.at(change.start)) {
    ++change.start;
  }
  qsizetype tail = 0;
  while (tail < shorter - change.start &&
         before.at(before.size() - 1 - tail) == now.at(now.size() - 1 - tail)) {
    ++tail;
  }
  change.removed = before.size() - change.start - tail;
  change.inserted = now.size() - change.start - tail;
  return change;
}

// Makes the change on the field as the edit it most likely was, so that the field goes on
// grouping the next edit with it as it would have: one character removed before the caret as
// a BackSpace, text put in at the caret or over a selection as typing or a paste, any other
// removal as the deletion of a selection.
void Replay(QLineEdit& edit, const QString& now, const Change& change) {
  const auto start = static_cast<int>(change.start);
  const auto removed = static_cast<int>(change.removed);
  if (change.inserted == 0 && removed == 1) {
    edit.setCursorPosition(start + 1);
    edit.backspace();
  } else if (change.inserted == 0) {
    edit.setSelection(start, removed);
    edit.del();
  } else {
    if (removed > 0) {
      edit.setSelection(start, removed);
    } else {
      edit.setCursorPosition(start);
    }
    edit.insert(now.mid(change.start, change.inserted));
  }
}

// Drops every step of the history but the last. Changes neither text, caret nor selection,
// and tells no one: the field's signals are blocked meanwhile.
void DropEarlierSteps(QLineEdit& edit) {
  // After an undo the steps undone wait for a redo; with nothing to undo there is nothing to
  // drop.
  if (edit.isRedoAvailable() || !edit.isUndoAvailable()) return;
  const QSignalBlocker blocker(edit);
  const EditState now = StateOf(edit);
  edit.undo();
  const bool earlierSteps = edit.isUndoAvailable();
  if (!earlierSteps) {
    edit.redo();
    Restore(edit, now);
    return;
  }
  // A new history of the last step alone: the text before it, then the step made again.
  const QString before = edit.text();
  edit.setText(before);
  Replay(edit, now.text, ChangeBetween(before, now.text, now.cursor));
  Restore(edit, now);
}

// Owned by its field. Drops the earlier steps from the event loop, once the change that emitted
// textChanged has finished inside the field; one pass after any number of changes in one event.
class OneStepHistory final : public QObject {
 public:
  explicit OneStepHistory(QLineEdit& edit) : QObject(&edit), m_edit(edit) {
    connect(&edit, &QLineEdit::textChanged, this, [this] { Schedule(); });
  }

 private:
  void Schedule() {
    if (m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          m_pending = false;
          DropEarlierSteps(m_edit);
        },
        Qt::QueuedConnection);
  }

  QLineEdit& m_edit;
  bool m_pending = false;
};

}  // namespace

void KeepOneUndoStep(QLineEdit& edit) { new OneStepHistory(edit); }
