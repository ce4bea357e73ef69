#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/dos/image/ImageCache.h"
#include "core/dos/image/Mtools.h"
#include "core/dos/image/MtoolsListing.h"

namespace bootdeck {

class DriveLock;
class MtoolsRunner;

// The writes into one disk image, and the putting right of interrupted ones. A write never
// leaves a half-written file: the new content goes completely into ~BDxxxxx.TMP in the same
// folder, and at the commit one mmove puts it in the target's place, freeing the old file's
// clusters in the same run. An interruption leaves the old file with a temporary beside it,
// which the next listing of the folder removes (Recover). Earlier versions committed in four
// runs (~BDxxxxx.NAM naming the target, the old file moved aside as ~BDxxxxx.OLD, then the
// renames); what they left is put right too, never by deleting the only copy of a file. It
// owns the writes staged and not yet committed or dropped, and the drive's lock held alone
// while any is (see DriveLock), so that another Bootdeck neither writes nor puts right our
// temporaries meanwhile.
class ImageWrites {
 public:
  ImageWrites(QString imagePath, ImageCache& cache, MtoolsRunner& mtools);
  ~ImageWrites();
  ImageWrites(const ImageWrites&) = delete;
  ImageWrites& operator=(const ImageWrites&) = delete;

  struct StagedWrite {
    QStringList folder;
    QString target;
    QString key;
    // The temporary's entry as mdir would show it, when its time is known to the minute (a
    // write given its modified time): the listings after the write need not be read again.
    std::optional<ImageEntry> temporary;
  };
  // Where a write goes, after the caller's checks: the folder, the target's name in it and
  // the folder's entries as listed.
  struct Place {
    QStringList folder;
    QString target;
    QList<MdirEntry> entries;
  };

  // Throws DosError 55 while another process has the image open or locked.
  void RequireWritable() const;
  // Copies the content completely into the image under its temporary name, in the place
  // that place() finds once the image is held.
  StagedWrite Stage(const std::function<Place()>& place, const QByteArray& content,
                    const QDateTime& modified);
  // Puts the staged content in place; relist lists the folder as it is now.
  void Commit(const StagedWrite& staged, const std::function<QList<MdirEntry>()>& relist);
  void Drop(const StagedWrite& staged);

  // Whether a write left something in entries to put right: a .TMP or a .NAM (a lone .OLD
  // is kept).
  static bool NeedsRecovery(const QList<MdirEntry>& entries);
  // Puts right what interrupted writes left in the folder, when the drive can be had alone
  // and no emulator runs on the image; true when the image changed.
  bool Recover(const QStringList& folder, const QList<MdirEntry>& entries);

 private:
  QString Image() const;
  QString StagedKey(const QStringList& folder, const QString& key) const;
  MtoolsOutcome CopyIn(const QStringList& folder, const QString& name, const QByteArray& content,
                       const QDateTime& modified) const;
  MtoolsOutcome Rename(const QStringList& folder, const QString& from, const QString& to) const;
  MtoolsOutcome Replace(const QStringList& folder, const QString& from, const QString& to) const;
  bool RemoveQuietly(const QStringList& folder, const QStringList& names) const;
  void KeepAfterWrite(const QStringList& folder, const QString& target, QList<MdirEntry> entries,
                      ImageCache::Kept kept) const;
  void Hold();
  void ReleaseWhenIdle();

  QString path_;
  ImageCache& cache_;
  MtoolsRunner& mtools_;
  // The staged writes not yet committed or dropped, by folder key and "~BD" key: their
  // temporaries are not an interrupted write's.
  QSet<QString> staged_;
  std::unique_ptr<DriveLock> writeLock_;
};

}  // namespace bootdeck
