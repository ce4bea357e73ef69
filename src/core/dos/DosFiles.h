#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/dos/FileReplacement.h"
#include "core/dos/Machine.h"

namespace bootdeck {

// File services on DOS paths of a machine. Every failure throws DosError with the DOS error
// number of the host error (53 file not found, 76 path not found, 68 unmapped drive, 71 drive
// not ready, 75 access denied or read-only file, ...). A file without any write permission
// counts as read-only, as the DOS attribute would: it is neither overwritten nor deleted, by
// whoever runs the program. Every write replaces its file atomically (see FileReplacement).
class DosFiles {
 public:
  explicit DosFiles(const Machine& machine) : machine_(machine) {}

  // The size of a file in bytes; a folder is no file (53).
  qint64 FileSize(const QString& path) const;
  QDateTime FileDateTime(const QString& path) const;
  // A file or folder examined once: its size, date and attributes.
  DriveEntry Examine(const QString& path) const;
  // Replaces the target atomically (written beside it, then renamed over it). Copying a file
  // onto itself, whatever path names it, leaves it untouched.
  void FileCopy(const QString& source, const QString& target) const;
  // The copy of FileCopy, complete on the disk but not yet in the target's place: a caller
  // that must replace two files together commits both once both are ready. nullptr when the
  // source is the target itself.
  std::unique_ptr<FileReplacement> PrepareCopy(const QString& source, const QString& target) const;
  // New content for the file at a DOS path, put in place at Commit.
  std::unique_ptr<FileReplacement> Replace(const QString& path) const;
  // Deletes a file; a read-only file or folder keeps it (75).
  void Remove(const QString& path) const;

  // A folder for the list controls, resolved and listed once: its path spelled as the drive
  // spells its names ("C:\" for a root, "C:\DIR\SUB" otherwise; a bare "d:" is that drive's
  // root) and what it holds. Throws 76 when the folder is missing, 75 when unreadable, 68
  // for an unmapped drive and 71 for a drive that is not ready.
  struct ListedFolder {
    QString path;
    FolderListing listing;
  };
  ListedFolder ListFolder(const QString& dosDirectory) const;
  // Whether a listing still holds (nothing was added, removed or renamed since); false when
  // the drive cannot tell.
  bool StillHolds(const ListedFolder& folder) const;
  // The same checks, and one part of the listing.
  void CheckDirectory(const QString& dosDirectory) const;
  QStringList SubDirectories(const QString& dosDirectory) const;
  QStringList Files(const QString& dosDirectory) const;

  const Machine& machine() const { return machine_; }

 private:
  const Machine& machine_;
};

}  // namespace bootdeck
