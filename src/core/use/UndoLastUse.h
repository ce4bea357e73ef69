#pragma once

#include "core/system/Platform.h"

namespace bootdeck {

// Puts the live files back as they were before the last Use (the newest history entry),
// after a question that is asked whatever the Confirm preference says: a replaced file comes
// back, a file the Use created goes. The undo is itself kept in the history, so an undo can
// be undone. True when the files were put back.
bool UndoLastUse(const Platform& platform);

}  // namespace bootdeck
