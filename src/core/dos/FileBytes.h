#pragma once

#include <QByteArray>
#include <QString>

#include "core/dos/HostTree.h"
#include "core/dos/Machine.h"

namespace bootdeck {

// The whole content of a file, for the files small enough to be looked at at once (boot
// files, history entries, bootdeck.conf). Only a regular file is read, and none larger than
// Drive::kMaxWholeFile: a pipe is never waited on, nor a device read without end. Errors
// throw DosError (53 missing, 76 no such folder, 75 a folder, no regular file or too large).
QByteArray ReadHostFile(const QString& hostPath);
// The file that a walk beneath a tree found (its last name, not followed further).
QByteArray ReadHostFile(const HostPlace& place);
QByteArray ReadDosFile(const Machine& machine, const QString& dosPath);

}  // namespace bootdeck
