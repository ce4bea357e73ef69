#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/interfaces/Platform.h"
#include "core/use/History.h"

namespace bootdeck {

// The undo, the redo and the restore: each puts back the live files one history entry kept,
// after a question that is asked whatever the Confirm preference says (a replaced file comes
// back, a file that did not exist goes), and is itself kept in the history. When the history
// has no room for that entry (its disk is full), one more question offers to go on without
// it. Each holds the machine's lock throughout and returns true when the files were put back.

// Undoes the newest Use (or restore) not yet undone: repeated undos step back one Use at a
// time.
bool UndoLastUse(const Platform& platform);
// Reverses the newest undo not yet redone, while no Use or restore came after it and the live
// files are still as that undo left them.
bool RedoLastUndo(const Platform& platform);
// Puts the live files back as they were before the history entry named id.
bool RestoreBefore(const Platform& platform, const QString& id);

// Puts the live files back as they were before the Use named entry, without a question (the
// user asked for it beforehand: use --once), as the undo of it in the history. Nothing is
// done, kChanged, when that Use is no longer the change in effect or unchanged (asked under
// the locks) says the live files are no longer as it left them.
enum class PutBackResult { kPutBack, kChanged, kFailed };
PutBackResult UndoUse(const Platform& platform, const QString& entry,
                      const std::function<bool(const HistoryEntry& use)>& unchanged);

// The change whose result is live as far as the history knows: the newest Use or restore
// not undone; none when there is none or the history cannot be read.
std::optional<HistoryEntry> ChangeInEffect(const Machine& machine);

}  // namespace bootdeck
