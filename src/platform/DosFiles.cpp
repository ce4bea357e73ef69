#include "platform/DosFiles.h"

namespace bootdeck {
qint64 DosFiles::FileLen(const QString&) const { return 0; }
QDateTime DosFiles::FileDateTime(const QString&) const { return {}; }
void DosFiles::FileCopy(const QString&, const QString&) const {}
void DosFiles::Kill(const QString&) const {}
void DosFiles::CheckDirectory(const QString&) const {}
QStringList DosFiles::SubDirectories(const QString&) const { return {}; }
QStringList DosFiles::Files(const QString&) const { return {}; }
}  // namespace bootdeck
