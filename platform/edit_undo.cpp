#include "platform/edit_undo.h"

#include <algorithm>

namespace {

// Where an edit changed `before` into `now`: from `start`, `removed` characters of `before`
// gave way to `inserted` characters of `now`.
struct Change {
  std::size_t start = 0;
  std::size_t removed = 0;
  std::size_t inserted = 0;
};

bool Explains(std::u16string_view before, std::u16string_view now, const Change& change) {
  return change.start + change.removed <= before.size() &&
         change.start + change.inserted <= now.size() &&
         before.substr(0, change.start) == now.substr(0, change.start) &&
         before.substr(change.start + change.removed) == now.substr(change.start + change.inserted);
}

// The change from `before` to `now`: where the caret tells it (a typed or pasted text ends at
// the caret, a removal leaves the caret where it was), else between the longest common start
// and end of the two texts.
Change ChangeBetween(std::u16string_view before, std::u16string_view now,
                     std::optional<std::size_t> caret) {
  if (caret && now.size() > before.size()) {
    const std::size_t grown = now.size() - before.size();
    if (*caret >= grown) {
      const Change typed{*caret - grown, 0, grown};
      if (Explains(before, now, typed)) return typed;
    }
  } else if (caret && now.size() < before.size()) {
    const Change removed{*caret, before.size() - now.size(), 0};
    if (Explains(before, now, removed)) return removed;
  }
  const std::size_t shorter = std::min(before.size(), now.size());
  Change change;
  while (change.start < shorter && before[change.start] == now[change.start]) ++change.start;
  std::size_t tail = 0;
  while (tail < shorter - change.start &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  change.removed = before.size() - change.start - tail;
  change.inserted = now.size() - change.start - tail;
  return change;
}

}  // namespace

void EditUndoRecord::Written(std::u16string_view before, std::u16string_view after) {
  m_has = true;
  m_undone = false;
  m_before = before;
  m_after = after;
  m_run = Run::kNone;
  m_caret = 0;
}

void EditUndoRecord::Edited(std::u16string_view before, std::u16string_view after,
                            std::size_t caret) {
  if (before == after) return;
  const Change change = ChangeBetween(before, after, caret);
  // A character typed at the caret, or over a selection, which then starts a run.
  const bool typed = change.inserted == 1 && caret == change.start + 1;
  const bool removedOne = change.removed == 1 && change.inserted == 0 && caret == change.start;
  // The run goes on from where the caret was left: the next character typed there, the one
  // before it taken by BackSpace or the one after it by Delete.
  const bool goesOn = m_has && !m_undone && before == m_after &&
                      ((typed && change.removed == 0 && m_run == Run::kTyping &&
                        change.start == m_caret) ||
                       (removedOne && m_run == Run::kRemoving &&
                        (change.start + 1 == m_caret || change.start == m_caret)));
  if (!goesOn) {
    m_has = true;
    m_undone = false;
    m_before = before;
  }
  m_after = after;
  m_run = typed ? Run::kTyping : removedOne ? Run::kRemoving : Run::kNone;
  m_caret = caret;
}

bool EditUndoRecord::CanUndo(std::u16string_view now) const {
  return m_has && !m_undone && now == m_after;
}

bool EditUndoRecord::CanRedo(std::u16string_view now) const {
  return m_has && m_undone && now == m_before;
}

// The caret after an undo stands at the end of what it brought back, after a redo at the end
// of what the step put in.
std::optional<EditUndoRecord::Restored> EditUndoRecord::Undo(std::u16string_view now) {
  if (!CanUndo(now)) return std::nullopt;
  m_undone = true;
  m_run = Run::kNone;
  const Change change = ChangeBetween(m_before, m_after, std::nullopt);
  return Restored{m_before, change.start + change.removed};
}

std::optional<EditUndoRecord::Restored> EditUndoRecord::Redo(std::u16string_view now) {
  if (!CanRedo(now)) return std::nullopt;
  m_undone = false;
  m_run = Run::kNone;
  const Change change = ChangeBetween(m_before, m_after, std::nullopt);
  return Restored{m_after, change.start + change.inserted};
}
