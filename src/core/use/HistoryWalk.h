#pragma once

#include <QList>
#include <optional>

#include "core/use/History.h"

namespace bootdeck {

// Where the history's undos and redos stand: the history read as a list of changes, each
// undo taking back the newest change still in effect, each redo taking back the newest undo
// still in effect. A Use or restore after an undo leaves nothing to redo.
struct HistoryWalk {
  // The change an undo reverses: the newest Use or restore still in effect (a Use made live
  // again by a redo is in effect again).
  std::optional<HistoryEntry> toUndo;
  // The undo a redo reverses, while no Use or restore came after it; with it, the change it
  // had reversed, which the redo makes live again.
  std::optional<HistoryEntry> toRedo;
  std::optional<HistoryEntry> redone;
};

// Walks entries, newest first as History::Entries gives them. An undo or redo whose entry
// went out of the history (pruned) is passed over: it has nothing left to take back.
HistoryWalk WalkHistory(const QList<HistoryEntry>& newestFirst);

}  // namespace bootdeck
