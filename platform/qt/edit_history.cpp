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

#include "platform/backend.h"
#include "platform/modal_loop.h"
#include "platform/qt/handles.h"

namespace {

std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Owned by its field: reports the user's edits to the dialog's loop, and hands Undo and Redo
// (the keys and the field's menu) to it as the dialog manager's keys.
class FieldHistory final : public QObject {
 public:
  FieldHistory(QLineEdit& edit, std::size_t index)
      : QObject(&edit), m_edit(edit), m_index(index) {
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& now) { Changed(now); });
    setObjectName(kName);
    edit.installEventFilter(this);
  }

  static constexpr const char* kName = "varnodel-one-step-undo";

  // Puts `text` in the field without reporting it as the user's edit.
  void Put(const QString& text, int caret) {
    m_quiet = true;
    m_edit.setText(text);
    m_quiet = false;
    m_edit.setCursorPosition(caret);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &m_edit) return false;
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      auto& key = static_cast<QKeyEvent&>(*event);
      const bool undo = key.matches(QKeySequence::Undo);
      const bool redo = key.matches(QKeySequence::Redo);
      if (!undo && !redo) return false;
      // The field takes the key before any shortcut does, and the dialog manager answers it.
      key.accept();
      if (event->type() == QEvent::KeyPress) Ask(undo ? DialogKey::kUndo : DialogKey::kRedo);
      return true;
    }
    if (event->type() == QEvent::ContextMenu) {
      ShowMenu(static_cast<QContextMenuEvent&>(*event));
      return true;
    }
    return false;
  }

 private:
  HWND Dialog() const { return HandleOf(m_edit.window()); }

  void Changed(const QString& now) {
    if (m_quiet) return;
    ModalLoop::CarryOut(Dialog(),
                        backend::DialogEvent::Edited(
                            m_index, std::u16string(View(now)),
                            static_cast<std::size_t>(m_edit.cursorPosition())));
  }

  // Undo or redo in this field, as its keys ask for them.
  void Ask(DialogKey key) {
    if (!m_edit.isReadOnly()) ModalLoop::CarryOut(Dialog(), backend::DialogEvent::Key(key, m_index));
  }

  // The widget's own menu, its first two entries (Undo and Redo, in a field that can be
  // edited) answered by the dialog manager.
  void ShowMenu(const QContextMenuEvent& event) {
    QMenu* menu = m_edit.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction*> actions = menu->actions();
    if (!m_edit.isReadOnly() && actions.size() >= 2) {
      QAction* undo = actions[0];
      QAction* redo = actions[1];
      undo->disconnect();
      redo->disconnect();
      const HWND field = HandleOf(static_cast<QWidget*>(&m_edit));
      undo->setEnabled(ModalLoop::CanUndo(field));
      redo->setEnabled(ModalLoop::CanRedo(field));
      connect(undo, &QAction::triggered, this, [this] { Ask(DialogKey::kUndo); });
      connect(redo, &QAction::triggered, this, [this] { Ask(DialogKey::kRedo); });
    }
    menu->popup(event.globalPos());
  }

  QLineEdit& m_edit;
  std::size_t m_index;
  bool m_quiet = false;
};

FieldHistory* HistoryOf(QLineEdit& edit) {
  // The history is the field's child of that name (it has no meta-object of its own to look for).
  return static_cast<FieldHistory*>(
      edit.findChild<QObject*>(FieldHistory::kName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void KeepOneUndoStep(QLineEdit& edit, std::size_t index) { new FieldHistory(edit, index); }

void WriteField(QLineEdit& edit, const QString& text) {
  if (FieldHistory* history = HistoryOf(edit)) {
    history->Put(text, 0);
  } else {
    edit.setText(text);
    edit.setCursorPosition(0);
  }
  // One step of the field's undo, which the face's dialog manager keeps.
  ModalLoop::Written(HandleOf(static_cast<QWidget*>(&edit)), View(text));
}

void RestoreField(QLineEdit& edit, std::u16string_view text, std::size_t caret) {
  const QString restored =
      QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  if (FieldHistory* history = HistoryOf(edit)) {
    history->Put(restored, static_cast<int>(caret));
  } else {
    edit.setText(restored);
    edit.setCursorPosition(static_cast<int>(caret));
  }
}
