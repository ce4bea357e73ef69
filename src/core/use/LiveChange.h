#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/dos/DosError.h"
#include "core/interfaces/Platform.h"
#include "core/use/History.h"

namespace bootdeck {

// One change of live files, all or nothing: it keeps the live files in a history entry
// before the first is touched, and when a step fails it puts back what it had replaced.
class LiveChange {
 public:
  // Keeps each of files as it is now in a new entry described by description. Throws
  // DosError when the history cannot be written; no live file has been touched then.
  LiveChange(const Platform& platform, const History& history, HistoryEntry description,
             const QStringList& files);
  // A change the history cannot take (its disk is full): each of files is held in memory
  // instead, so that a failed step still puts back what was replaced; nothing of it outlives
  // the process. Throws DosError when a live file cannot be read.
  static LiveChange Unrecorded(const Platform& platform, const History& history,
                               const QStringList& files);

  // Replaces file with a copy of the DOS file source. Throws DosError, also when the entry
  // could not be put on the disk (then no live file has been touched).
  void CopyOver(const QString& file, const QString& source);
  // Replaces file with bytes, keeping its FAT attributes (MSDOS.SYS). Throws as CopyOver.
  void WriteOver(const QString& file, const QByteArray& bytes);
  // Puts file back as entry kept it, or removes it where entry's change had created it.
  // Throws DosError as CopyOver does.
  void PutBack(const HistoryEntry& entry, const QString& file);

  // After a failed step: puts back every file this change replaced, the last first, telling
  // report about each one that cannot be put back. Where all are back, the entry goes too;
  // otherwise it stays, so that a later undo can still restore them.
  void RollBack(const std::function<void(const DosError&, const QString& file)>& report);
  // A step failed with error on path: rolls back, then shows the error and each failure to
  // put a file back with the Use command's messages (step: what failed, for a command's).
  void Abandon(const DosError& error, const QString& path, const QString& step = QString());
  // Nobody is there to finish the change: rolls back, showing each failure to put a file
  // back with the Use command's messages.
  void Withdraw();
  // The change is over: an entry that replaced nothing goes, one that replaced part of its
  // files forgets the others, and the history keeps its newest entries only.
  void Finish();

  const HistoryEntry& entry() const { return entry_; }
  // Whether a step replaced a live file (none may, where each was as it is to be already).
  bool ReplacedAny() const { return !replaced_.isEmpty(); }

 private:
  // A live file as an unrecorded change found it; no bytes when it did not exist.
  struct HeldFile {
    std::optional<QByteArray> bytes;
    QDateTime modified;
  };

  void Restore(const HistoryEntry& entry, const QString& file) const;
  void ReportPutBackFailure(const DosError& failure, const QString& file) const;
  void RestoreHeld(const QString& file) const;
  void Remove(const QString& file) const;
  // Returns once the entry is on the disk, as it must be before a live file is touched.
  void AwaitEntryOnDisk();
  explicit LiveChange(const Platform& platform, const History& history, RecordedEntry recorded);

  const Platform& platform_;
  const History& history_;
  HistoryEntry entry_;
  std::unique_ptr<FolderSync> entryOnDisk_;  // until it has been waited for
  QStringList replaced_;
  bool recorded_ = true;
  QHash<QString, HeldFile> held_;  // an unrecorded change's files
};

}  // namespace bootdeck
