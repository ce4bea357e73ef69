#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

#include "core/dos/FolderSync.h"
#include "core/dos/Machine.h"

namespace bootdeck {

// The Use history's folder on the host side of the machine directory (history/, never on a
// drive): one folder per entry, named after its time, holding the live files an entry keeps
// and its use.ini. Errors throw DosError.
class HistoryFolder {
 public:
  explicit HistoryFolder(const Machine& machine);

  // Entry names, newest first ("2026-12-20T12-30-00-2" after "2026-12-20T12-30-00").
  QStringList Entries() const;
  // Makes the folder of a new entry named after when, with "-2", "-3" added when that
  // second is taken (after the newest entry's second when the clock went back), and returns
  // its name.
  QString CreateEntry(const QDateTime& when) const;
  // Removes an entry with everything in it.
  void RemoveEntry(const QString& entry) const;

  // Keeps the live file at the DOS path livePath in entry as name: a hard link where the
  // history is on the drive's file system (the replace that follows leaves the old file
  // untouched), else a copy. False when the live file does not exist.
  bool Keep(const QString& entry, const QString& name, const QString& livePath) const;
  void RemoveFile(const QString& entry, const QString& name) const;
  // Copies a kept file back over the live file at livePath, replacing it atomically.
  void PutBack(const QString& entry, const QString& name, const QString& livePath) const;

  QByteArray Read(const QString& entry, const QString& name) const;
  // Whether entry holds a file name with something in it; false when it is missing or
  // empty. Throws for another failure to look.
  bool Holds(const QString& entry, const QString& name) const;
  // Holds for each of entries, in their order, with the history folder opened once: an
  // entry that is a plain folder there is looked into from it, any other is walked to as
  // Holds walks (every Use prunes the whole history).
  QList<bool> HoldEach(const QStringList& entries, const QString& name) const;
  // Writes a small file of the entry (its use.ini), replacing it atomically.
  void Write(const QString& entry, const QString& name, const QByteArray& bytes) const;
  // Writes it as Write does, but leaves the sync of the entry's folder, which puts the kept
  // files' links and this file's name on the disk, running: the caller waits for it before a
  // live file is touched.
  std::unique_ptr<FolderSync> WriteSyncingOn(const QString& entry, const QString& name,
                                             const QByteArray& bytes) const;

  QString Directory() const { return directory_; }

 private:
  QString PathOf(const QString& entry, const QString& name) const;
  // A file of an entry, walked beneath the machine directory.
  HostPlace Place(const QString& entry, const QString& name,
                  HostTree::LastLink last = HostTree::LastLink::kFollow) const;
  // The history folder (entry empty) or an entry's folder, open; throws when it is missing
  // or leads out of the machine directory.
  UniqueFd Folder(const QString& entry) const;

  const Machine& machine_;
  QString directory_;
};

}  // namespace bootdeck
