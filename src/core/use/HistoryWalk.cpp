#include "core/use/HistoryWalk.h"

#include <QHash>

namespace bootdeck {

HistoryWalk WalkHistory(const QList<HistoryEntry>& newestFirst) {
  // Replayed from the oldest: the changes in effect and the undos in effect, each a stack.
  QHash<QString, const HistoryEntry*> byName;
  QList<const HistoryEntry*> changes;
  QList<const HistoryEntry*> undos;
  for (auto entry = newestFirst.crbegin(); entry != newestFirst.crend(); ++entry) {
    byName.insert(entry->name, &*entry);
    switch (entry->kind) {
      case HistoryKind::kUse:
      case HistoryKind::kRestore:
        changes.append(&*entry);
        undos.clear();
        break;
      case HistoryKind::kUndo: {
        const HistoryEntry* target = byName.value(entry->of);
        // An undo of an undo, as older versions made them, put back what that undo had
        // replaced: it was a redo.
        if (target != nullptr && target->kind == HistoryKind::kUndo) {
          if (undos.removeOne(target)) changes.append(byName.value(target->of));
        } else if (changes.removeOne(target)) {
          undos.append(&*entry);
        }
        break;
      }
      case HistoryKind::kRedo: {
        const HistoryEntry* undo = byName.value(entry->of);
        if (undos.removeOne(undo)) changes.append(byName.value(undo->of));
        break;
      }
    }
  }
  HistoryWalk walk;
  if (!changes.isEmpty()) walk.toUndo = *changes.last();
  if (!undos.isEmpty()) {
    walk.toRedo = *undos.last();
    walk.redone = *byName.value(undos.last()->of);
  }
  return walk;
}

}  // namespace bootdeck
