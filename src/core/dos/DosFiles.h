#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/dos/Machine.h"

namespace bootdeck {

// File services on DOS paths of a machine. Every failure throws DosError with the DOS error
// number of the host error (53 file not found, 76 path not found, 68 unmapped drive, 71 drive
// not ready, 75 access denied or read-only file, ...). A file without any write permission
// counts as read-only, as the DOS attribute would: it is neither overwritten nor deleted.
class DosFiles {
 public:
  explicit DosFiles(const Machine& machine) : machine_(machine) {}

  qint64 FileLen(const QString& path) const;
  QDateTime FileDateTime(const QString& path) const;
  // Replaces the target atomically (written beside it, then renamed over it). Copying a file
  // onto itself, whatever the case of the path, leaves it untouched.
  void FileCopy(const QString& source, const QString& target) const;
  void Kill(const QString& path) const;

  // For the list controls: throws 76 when the directory is missing, 75 when unreadable, 68
  // for an unmapped drive and 71 for a drive that is not ready.
  void CheckDirectory(const QString& dosDirectory) const;
  // Names as they are on the host, sorted case-insensitively; dot-files are hidden.
  QStringList SubDirectories(const QString& dosDirectory) const;
  QStringList Files(const QString& dosDirectory) const;

  const Machine& machine() const { return machine_; }

 private:
  const Machine& machine_;
};

}  // namespace bootdeck
