#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/dos/image/FatVolume.h"
#include "core/dos/image/ImageCache.h"
#include "core/dos/image/ImageEntry.h"
#include "core/dos/image/ImageWrites.h"
#include "core/dos/image/MtoolsRunner.h"

namespace bootdeck {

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
// It is made of three parts: what it keeps between runs (ImageCache: listings and contents,
// kept while the image file does not change), its writes with their recovery (ImageWrites:
// a write never leaves a half-written file), and the mtools that runs (MtoolsRunner, shared
// by the image drives of one machine). This class checks the paths and names and says which
// runs answer which question.
class DiskImage {
 public:
  // The volume of the image (see ImageVolume), its first FAT volume unless told otherwise.
  // mtools is the runner of the machine's image drives; without one the image has its own.
  // views gives the raw file of an image of another format than raw (see ImageViews); without
  // them the image has its own, in the runtime folder.
  explicit DiskImage(QString imagePath, ImageVolume volume = {},
                     std::shared_ptr<MtoolsRunner> mtools = nullptr,
                     std::shared_ptr<ImageViews> views = nullptr);
  ~DiskImage();
  DiskImage(const DiskImage&) = delete;
  DiskImage& operator=(const DiskImage&) = delete;

  QString ImagePath() const { return path_; }
  ImageVolume Volume() const { return volume_; }
  MtoolsRunner& Mtools() const { return *mtools_; }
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
  using StagedWrite = ImageWrites::StagedWrite;
  void CheckWrite(const QStringList& path) const;
  StagedWrite Stage(const QStringList& path, const QByteArray& content,
                    const QDateTime& modified = {}) const;
  void Commit(const StagedWrite& staged) const;
  void Drop(const StagedWrite& staged) const;
  void Delete(const QStringList& path) const;
  // A file's FAT attributes (the FatAttribute bits), read and set with mattrib. Throw 53 for
  // a missing file.
  uint8_t FatAttributes(const QStringList& path) const;
  void SetFatAttributes(const QStringList& path, uint8_t attributes) const;
  void MakeFolder(const QStringList& path) const;

 private:
  using Folder = ImageCache::Folder;

  QString Image() const;
  Folder Fetch(const QStringList& folder, bool attributes) const;
  // The folder's listing, kept or read, after putting right what an interrupted write left.
  Folder Listing(const QStringList& folder, bool attributes) const;
  std::optional<QByteArray> Copy(const QStringList& folder, const QString& name) const;
  // The file's name and those of the small files beside it that come along when it is read.
  QStringList Companions(const QStringList& folder, const QList<MdirEntry>& entries,
                         const ImageEntry& file) const;
  std::optional<QHash<QString, QByteArray>> CopyAll(const QStringList& folder,
                                                    const QStringList& names) const;
  // The staged write's target, after the checks: the existing entry's name, or the new
  // plain 8.3 name.
  QString WriteTarget(const QStringList& components, const Folder& listed) const;

  QString path_;
  ImageVolume volume_;
  std::shared_ptr<MtoolsRunner> mtools_;
  mutable ImageCache cache_;
  mutable ImageWrites writes_;
};

}  // namespace bootdeck
