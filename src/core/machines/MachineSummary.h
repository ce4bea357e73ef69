#pragma once

#include <QString>

namespace bootdeck {

// What a machine's drive C is, as the machines list and the window that picks a machine show
// it: the folder or image its dosdevices/c: leads to (the entry itself where it is the folder
// or the image), or kDriveCNotReady when there is none, it is gone, or its image cannot be
// read.
QString DriveCDescription(const QString& machineDirectory);

// The description of a drive C that is not ready. It stays English, as `machines list` writes
// it for scripts; a path is never it, so the window can tell it apart and translate it.
inline const QString kDriveCNotReady = QStringLiteral("not ready");

}  // namespace bootdeck
