#pragma once

#include <QByteArray>
#include <QString>

#include "core/dos/Machine.h"

namespace bootdeck {

// The whole content of a file, for the files small enough to be looked at at once (boot
// files, history entries). Errors throw DosError (53 missing, 76 no such folder, ...).
QByteArray ReadHostFile(const QString& hostPath);
QByteArray ReadDosFile(const Machine& machine, const QString& dosPath);

}  // namespace bootdeck
