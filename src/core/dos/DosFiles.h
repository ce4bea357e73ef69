#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/dos/AtomicReplace.h"
#include "core/dos/FileReplacement.h"
#include "core/dos/Machine.h"

namespace bootdeck {

// File services on DOS paths of a machine. Every failure throws DosError with the DOS error
// number of the host error (53 file not found, 76 path not found, 68 unmapped drive, 71 drive
// not ready, 75 access denied or read-only file, ...). A file without any write permission
// counts as read-only, as the DOS attribute would: it is neither overwritten nor deleted, by
// whoever runs the program. Every write replaces its file atomically (AtomicReplace).
class DosFiles {
 public:
  explicit DosFiles(const Machine& machine) : machine_(machine) {}

  qint64 FileLen(const QString& path) const;
  QDateTime FileDateTime(const QString& path) const;
  // Replaces the target atomically (written beside it, then renamed over it). Copying a file
  // onto itself, whatever path names it, leaves it untouched.
  void FileCopy(const QString& source, const QString& target) const;
  // The copy of FileCopy, complete on the disk but not yet in the target's place: a caller
  // that must replace two files together commits both once both are ready. nullptr when the
  // source is the target itself.
  std::unique_ptr<FileReplacement> PrepareCopy(const QString& source, const QString& target) const;
  // New content for the file at a DOS path, put in place at Commit.
  std::unique_ptr<AtomicReplace> Replace(const QString& path) const;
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
