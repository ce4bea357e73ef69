#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/dos/image/FatVolume.h"
#include "core/dos/image/ImageView.h"
#include "core/dos/image/MtoolsListing.h"

namespace bootdeck {

// What a disk image's drive keeps between mtools runs: where its FAT volume starts, its
// folders' listings and small files' contents. All of it holds for as long as the image file
// keeps its size, modification time and inode: whatever writes into the image changes one of
// them, and the next Sync forgets everything. It also says, once per problem, on standard
// error why the image cannot be read.
class ImageCache {
 public:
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

  // views gives the file that holds the image's raw bytes (see ImageViews).
  ImageCache(QString imagePath, ImageVolume volume, std::shared_ptr<ImageViews> views);

  // The image file's state now, after forgetting what it no longer holds; throws DosError 71
  // when the image is missing or holds no usable volume.
  FileState Sync();
  // The image file's state, or nothing when it is not a regular file.
  std::optional<FileState> Stat() const;
  // The offset of the volume in the image file, as the last Sync found it.
  qint64 VolumeOffset() const { return offset_; }
  // The file mtools and the partition table are read from: the image itself, or its raw view
  // (started when none runs; throws DosError 71 when there can be none).
  QString RawFile() const { return views_->RawFile(path_); }
  // The daemon of the image's view, whose hold on the image is Bootdeck's own.
  ImageViews::Server ViewServer() const { return views_->ServerOf(path_); }
  void Forget();

  // Folders and files by the key of their components (see Key).
  static QString Key(const QStringList& components);
  const Folder* KeptListing(const QString& key) const;
  // Kept only while the image is still in state: a listing read across a change is not.
  void KeepListing(const QString& key, const Folder& folder, const FileState& state);
  const QByteArray* KeptContent(const QString& key) const;
  void KeepContent(const QString& key, const QByteArray& content, const FileState& state);

  // What is kept, for a write of ours that changes one folder and one file: taken before the
  // write (and forgotten), given back after it under the image's new state, but for the
  // folder's listing and the file's content, which the write changed.
  struct Kept {
    QHash<QString, Folder> listings;
    QHash<QString, QByteArray> contents;
  };
  Kept TakeKept();
  void KeepAfterOwnWrite(Kept kept, const QString& folderKey, const Folder& folder,
                         const QString& fileKey, const FileState& state);

 private:
  QString path_;
  ImageVolume volume_;
  std::shared_ptr<ImageViews> views_;
  std::optional<FileState> state_;
  qint64 offset_ = -1;
  QString reportedProblem_;
  QHash<QString, Folder> listings_;
  QHash<QString, QByteArray> contents_;
  qint64 contentBytes_ = 0;
};

}  // namespace bootdeck
