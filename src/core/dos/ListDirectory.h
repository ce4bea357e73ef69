#pragma once

#include <QString>
#include <QStringList>

#include "core/dos/DosFiles.h"

namespace bootdeck {

// Directory paths as the drive, directory and file lists hold them.

// Checks that a DOS directory can be listed and spells it as the host spells its names:
// "C:\" for a root, "C:\DIR\SUB" otherwise (drive letter in upper case). A bare drive "d:"
// means that drive's root. Throws DosError: 68 unmapped drive, 71 drive not ready, 76 path
// not found, 75 unreadable.
QString ResolveListDirectory(const DosFiles& files, const QString& dosPath);

// The folder names below the drive's root of a path made by ResolveListDirectory.
QStringList ListDirectoryComponents(const QString& listPath);

// The path of a folder inside a list directory.
QString ListDirectoryChild(const QString& listPath, const QString& name);

}  // namespace bootdeck
