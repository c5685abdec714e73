#include "platform/qt/edit_history.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QString>
#include <optional>
#include <string_view>

#include "platform/edit_undo.h"

namespace {

std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Owned by its field: tells the record of every change to the text and carries out what it
// answers to Undo and Redo.
class OneStepHistory final : public QObject {
 public:
  explicit OneStepHistory(QLineEdit& edit) : QObject(&edit), m_edit(edit), m_shown(edit.text()) {
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& now) { Changed(now); });
    setObjectName(kName);
    edit.installEventFilter(this);
  }

  static constexpr const char* kName = "varnodel-one-step-undo";

  void Write(const QString& text) {
    m_writing = true;
    m_edit.setText(text);
    m_writing = false;
    m_edit.setCursorPosition(0);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &m_edit) return false;
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      auto& key = static_cast<QKeyEvent&>(*event);
      const bool undo = key.matches(QKeySequence::Undo);
      const bool redo = key.matches(QKeySequence::Redo);
      if (!undo && !redo) return false;
      // The field takes the key before any shortcut does, and the record answers it.
      key.accept();
      if (event->type() == QEvent::KeyPress && !m_edit.isReadOnly()) {
        if (undo) Restore(m_record.Undo(View(m_edit.text())));
        if (redo) Restore(m_record.Redo(View(m_edit.text())));
      }
      return true;
    }
    if (event->type() == QEvent::ContextMenu) {
      ShowMenu(static_cast<QContextMenuEvent&>(*event));
      return true;
    }
    return false;
  }

 private:
  void Changed(const QString& now) {
    if (!m_restoring) {
      if (m_writing) {
        m_record.Written(View(m_shown), View(now));
      } else {
        m_record.Edited(View(m_shown), View(now), static_cast<std::size_t>(m_edit.cursorPosition()));
      }
    }
    m_shown = now;
  }

  void Restore(const std::optional<EditUndoRecord::Restored>& restored) {
    if (!restored) return;
    m_restoring = true;
    m_edit.setText(QString::fromUtf16(restored->text.data(),
                                      static_cast<qsizetype>(restored->text.size())));
    m_restoring = false;
    m_edit.setCursorPosition(static_cast<int>(restored->caret));
  }

  // The widget's own menu, its first two entries (Undo and Redo, in a field that can be
  // edited) answered by the record.
  void ShowMenu(const QContextMenuEvent& event) {
    QMenu* menu = m_edit.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction*> actions = menu->actions();
    if (!m_edit.isReadOnly() && actions.size() >= 2) {
      QAction* undo = actions[0];
      QAction* redo = actions[1];
      undo->disconnect();
      redo->disconnect();
      undo->setEnabled(m_record.CanUndo(View(m_edit.text())));
      redo->setEnabled(m_record.CanRedo(View(m_edit.text())));
      connect(undo, &QAction::triggered, this,
              [this] { Restore(m_record.Undo(View(m_edit.text()))); });
      connect(redo, &QAction::triggered, this,
              [this] { Restore(m_record.Redo(View(m_edit.text()))); });
    }
    menu->popup(event.globalPos());
  }

  QLineEdit& m_edit;
  EditUndoRecord m_record;
  QString m_shown;
  bool m_writing = false;
  bool m_restoring = false;
};

}  // namespace

void KeepOneUndoStep(QLineEdit& edit) { new OneStepHistory(edit); }

void WriteField(QLineEdit& edit, const QString& text) {
  // The history is the field's child of that name (it has no meta-object of its own to look for).
  if (auto* child = edit.findChild<QObject*>(OneStepHistory::kName, Qt::FindDirectChildrenOnly)) {
    static_cast<OneStepHistory*>(child)->Write(text);
  } else {
    edit.setText(text);
    edit.setCursorPosition(0);
  }
}
