#pragma once

#include <QString>

namespace bootdeck {

// What a machine's drive C is, as the machines list and the window that picks a machine show
// it: the folder or image its dosdevices/c: leads to (the entry itself where it is the folder
// or the image), or "not ready" when there is none, it is gone, or its image cannot be read.
QString DriveCDescription(const QString& machineDirectory);

}  // namespace bootdeck
