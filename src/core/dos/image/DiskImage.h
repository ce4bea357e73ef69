#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/dos/image/ImageEntry.h"
#include "core/dos/image/MtoolsListing.h"

namespace bootdeck {

class DriveLock;

// One FAT volume inside a disk image file, reached through mtools: one process per operation
// (a listing with read-only attributes runs mdir and mattrib side by side; a write runs one
// process per step of its safe sequence). Paths are the drive-relative
// components of a DOS path, matched case-insensitively. Every failure throws DosError: 53 a
// missing file (also a folder given to Delete), 76 a missing folder, 75 a refused access (a folder
// where a file is meant, a read-only file, an existing name for a new folder), 64 a name that
// cannot be a plain 8.3 entry, 61 a full disk, 55 an image that another process has open or locked
// (writes only; reading goes on), 71 an image that is missing or holds no usable volume (the reason
// goes to standard error) or mtools missing.
//
// Listings and file contents are kept for as long as the image file keeps its size,
// modification time and inode: whatever writes into the image changes one of them.
//
// A write never leaves a half-written file: the new content goes completely into
// ~BDxxxxx.TMP in the same folder; at the commit ~BDxxxxx.NAM names the target, the old
// file becomes ~BDxxxxx.OLD, the new one takes the target's name, and the old one and the
// name file go. Whatever an interruption leaves is put right at the next listing of the
// folder, never by deleting the only copy of a file.
class DiskImage {
 public:
  // The index-th FAT volume (from 0) of the image: its partitions of the FAT types in table
  // order, or a bare volume as volume 0.
  explicit DiskImage(QString imagePath, int volumeIndex = 0);
  ~DiskImage();
  DiskImage(const DiskImage&) = delete;
  DiskImage& operator=(const DiskImage&) = delete;

  QString ImagePath() const { return path_; }
  int VolumeIndex() const { return index_; }
  // False when the image is missing or holds no usable volume.
  bool IsReady() const;

  enum class Attributes { kReadOnly, kSkipped };
  // The folder's entries in the folder's order, without "." and "..". With kSkipped every
  // entry's readOnly is false and only mdir runs: for callers that want names, sizes and dates.
  QList<ImageEntry> List(const QStringList& folder,
                         Attributes attributes = Attributes::kReadOnly) const;
  // One entry; the root (no components) is a directory with an empty name.
  ImageEntry Examine(const QStringList& path, Attributes attributes = Attributes::kReadOnly) const;
  QByteArray Read(const QStringList& path) const;
  // Creates or replaces the file, as a plain upper-case 8.3 entry when new; with modified
  // valid, the file carries that time instead of the time of the write.
  void Write(const QStringList& path, const QByteArray& content,
             const QDateTime& modified = {}) const;

  // Write in two halves, for a writer that puts several files in place together: Stage
  // copies the new content completely into the image under its temporary name (the old file
  // stays as it is, and the listings leave it alone), Commit puts it in place, Drop removes
  // it. CheckWrite makes Stage's checks without writing anything.
  struct StagedWrite {
    QStringList folder;
    QString target;
    QString key;
  };
  void CheckWrite(const QStringList& path) const;
  StagedWrite Stage(const QStringList& path, const QByteArray& content,
                    const QDateTime& modified = {}) const;
  void Commit(const StagedWrite& staged) const;
  void Drop(const StagedWrite& staged) const;
  void Delete(const QStringList& path) const;
  void MakeFolder(const QStringList& path) const;

 private:
  struct FileState {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNanos = 0;
    bool operator==(const FileState&) const = default;
  };
  struct Folder {
    QList<MdirEntry> entries;
    bool attributes = false;  // whether readOnly was read
  };

  FileState Sync() const;
  std::optional<FileState> StatImage() const;
  void Forget() const;
  QString Image() const;
  Folder Fetch(const QStringList& folder, bool attributes) const;
  Folder Listing(const QStringList& folder, bool attributes) const;
  std::optional<QByteArray> Copy(const QStringList& folder, const QString& name) const;
  bool Recover(const QStringList& folder, const QList<MdirEntry>& entries) const;
  void RequireWritable() const;
  // The staged write's target, after the checks: the existing entry's name, or the new
  // plain 8.3 name.
  QString WriteTarget(const QStringList& components, const Folder& listed) const;
  void RemoveQuietly(const QStringList& folder, const QStringList& names) const;
  // While a write is staged or being committed this holds the drive's lock alone (see
  // DriveLock), so that another Bootdeck neither writes nor puts right our temporaries.
  void Hold() const;
  void ReleaseWhenIdle() const;

  QString path_;
  int index_;
  mutable std::optional<FileState> state_;
  mutable qint64 offset_ = -1;
  mutable QString reportedProblem_;
  mutable QHash<QString, Folder> listings_;
  mutable QHash<QString, QByteArray> contents_;
  mutable qint64 contentBytes_ = 0;
  // The staged writes not yet committed or dropped, by folder key and "~BD" key: their
  // temporaries are not an interrupted write's.
  mutable QSet<QString> staged_;
  mutable std::unique_ptr<DriveLock> writeLock_;
};

}  // namespace bootdeck
