#include "core/dos/image/ImageDrive.h"

#include <sys/stat.h>
#include <time.h>

#include <QFile>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/HostNames.h"

namespace bootdeck {

namespace {

using enum DosErrorNumber;

const ImageEntry* Find(const QList<ImageEntry>& entries, const QString& name) {
  for (const ImageEntry& entry : entries) {
    if (entry.name.compare(name, Qt::CaseInsensitive) == 0) return &entry;
  }
  return nullptr;
}

QStringList Sorted(QStringList names) {
  std::vector<std::pair<QString, QString>> folded;
  folded.reserve(size_t(names.size()));
  for (QString& name : names) folded.emplace_back(FoldedName(name), std::move(name));
  std::sort(folded.begin(), folded.end());
  QStringList sorted;
  sorted.reserve(names.size());
  for (auto& [key, name] : folded) sorted.append(std::move(name));
  return sorted;
}

// A file's bytes, read from the image at once (mtools copies a file whole).
class ImageFileSource : public FileSource {
 public:
  ImageFileSource(QByteArray content, const ImageDrive& drive, QStringList path)
      : content_(std::move(content)), drive_(drive), path_(std::move(path)) {}
  qint64 Read(char* data, qint64 size) override {
    const qint64 count = std::min(size, qint64(content_.size()) - position_);
    std::copy_n(content_.constData() + position_, count, data);
    position_ += count;
    return count;
  }
  // Looked up when asked: most readers want the bytes only.
  QDateTime LastModified() const override {
    if (!modified_) {
      try {
        modified_ = drive_.image().Examine(path_, DiskImage::Attributes::kSkipped).modified;
      } catch (const DosError&) {
        modified_ = QDateTime();
      }
    }
    return *modified_;
  }
  QByteArray Identity() const override { return drive_.Identity(path_); }

 private:
  QByteArray content_;
  qint64 position_ = 0;
  const ImageDrive& drive_;
  QStringList path_;
  mutable std::optional<QDateTime> modified_;
};

// New content kept in memory until Complete copies it into the image under its temporary
// name; Commit then renames it into place.
class ImageReplacement : public FileReplacement {
 public:
  ImageReplacement(const DiskImage& image, QStringList path)
      : image_(image), path_(std::move(path)) {}
  ~ImageReplacement() override { Abort(); }
  ImageReplacement(const ImageReplacement&) = delete;
  ImageReplacement& operator=(const ImageReplacement&) = delete;

  void Write(QByteArrayView bytes) override {
    if (staged_) throw DosError{BadFileMode};
    content_.append(bytes);
  }
  void SetLastModified(const QDateTime& when) override { modified_ = when; }
  void Complete() override {
    if (staged_) return;
    staged_ = image_.Stage(path_, content_, modified_);
  }
  void Commit() override {
    Complete();
    const DiskImage::StagedWrite staged = *staged_;
    staged_.reset();
    image_.Commit(staged);
  }
  void Abort() override {
    if (!staged_) return;
    const DiskImage::StagedWrite staged = *staged_;
    staged_.reset();
    image_.Drop(staged);
  }

 private:
  const DiskImage& image_;
  QStringList path_;
  QByteArray content_;
  QDateTime modified_;
  std::optional<DiskImage::StagedWrite> staged_;
};

}  // namespace

ImageDrive::ImageDrive(QChar letter, QString imagePath, ImageVolume volume,
                       std::shared_ptr<MtoolsRunner> mtools, std::shared_ptr<ImageViews> views)
    : letter_(letter), image_(std::move(imagePath), volume, std::move(mtools), std::move(views)) {}

ResolvedPath ImageDrive::Resolve(const QStringList& components) const {
  const QStringList names = Names(components);
  ResolvedPath resolved;
  resolved.exists = true;
  QStringList folder;
  for (const QString& name : names) {
    const ImageEntry* entry = nullptr;
    QList<ImageEntry> entries;
    if (resolved.exists) {
      try {
        entries = image_.List(folder, DiskImage::Attributes::kSkipped);
        entry = Find(entries, name);
      } catch (const DosError& error) {
        if (error.number != PathNotFound) throw;
      }
    }
    resolved.exists = entry != nullptr;
    resolved.spelling.append(entry != nullptr ? entry->name : name);
    folder.append(resolved.spelling.last());
  }
  if (names.isEmpty() && !image_.IsReady()) throw DosError{DiskNotReady};
  resolved.hostPath = image_.ImagePath();
  for (const QString& name : resolved.spelling) resolved.hostPath += QLatin1Char('/') + name;
  return resolved;
}

FolderListing ImageDrive::List(const QStringList& folder) const {
  FolderListing listing;
  listing.stamp = FolderStamp(folder);  // before reading, so a change meanwhile shows later
  QStringList folders;
  QStringList files;
  for (const ImageEntry& entry : image_.List(folder, DiskImage::Attributes::kSkipped)) {
    (entry.isDirectory ? folders : files).append(entry.name);
  }
  listing.spelling = Resolve(folder).spelling;
  listing.folders = Sorted(folders);
  listing.files = Sorted(files);
  return listing;
}

DriveEntry ImageDrive::Examine(const QStringList& path) const {
  const ImageEntry found = image_.Examine(path);
  return DriveEntry{found.name, found.isDirectory, found.size, found.modified, found.readOnly};
}

// Any write into the image changes the image file's size, time or inode. An image changed
// less than two seconds ago may change again within the same time stamp, so it gets none.
QByteArray ImageDrive::FolderStamp(const QStringList& folder) const {
  Q_UNUSED(folder);
  struct stat st {};
  if (::stat(QFile::encodeName(image_.ImagePath()).constData(), &st) != 0) return {};
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_sec - st.st_mtim.tv_sec < 2 || now.tv_sec - st.st_ctim.tv_sec < 2) return {};
  QByteArray stamp = "image:";
  for (const qint64 part : {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
                            qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec)}) {
    stamp += QByteArray::number(part) + ' ';
  }
  stamp += image_.Volume().Key();
  return stamp;
}

std::unique_ptr<FileSource> ImageDrive::OpenRead(const QStringList& path) const {
  return std::make_unique<ImageFileSource>(image_.Read(path), *this,
                                           DosPath::Normalized(letter_, path));
}

std::unique_ptr<FileReplacement> ImageDrive::Replace(const QStringList& path) {
  image_.CheckWrite(path);
  return std::make_unique<ImageReplacement>(image_, DosPath::Normalized(letter_, path));
}

void ImageDrive::MakeFolder(const QStringList& folder) {
  const ResolvedPath resolved = Resolve(folder);
  if (resolved.exists) {
    if (!resolved.spelling.isEmpty() && !image_.Examine(resolved.spelling).isDirectory) {
      throw DosError{PathFileAccessError};
    }
    return;
  }
  // The folders on the way that exist keep their spelling; the missing ones are made in turn.
  for (qsizetype depth = 1; depth <= resolved.spelling.size(); ++depth) {
    const QStringList step = resolved.spelling.mid(0, depth);
    const QList<ImageEntry> entries =
        image_.List(step.mid(0, depth - 1), DiskImage::Attributes::kSkipped);
    const ImageEntry* entry = Find(entries, step.last());
    if (entry == nullptr) {
      image_.MakeFolder(step);
    } else if (!entry->isDirectory) {
      throw DosError{PathFileAccessError};
    }
  }
}

void ImageDrive::Remove(const QStringList& path) {
  image_.Delete(path);
}

std::optional<uint8_t> ImageDrive::FatAttributes(const QStringList& path) const {
  return image_.FatAttributes(path);
}

void ImageDrive::SetFatAttributes(const QStringList& path, uint8_t attributes) {
  image_.SetFatAttributes(path, attributes);
}

QByteArray ImageDrive::Identity(const QStringList& path) const {
  try {
    const QStringList names = DosPath::Normalized(letter_, path);
    const ResolvedPath resolved = Resolve(names);
    if (!resolved.exists) return {};
    struct stat st {};
    if (::stat(QFile::encodeName(image_.ImagePath()).constData(), &st) != 0) return {};
    return "image:" + QByteArray::number(qulonglong(st.st_dev)) + ':' +
           QByteArray::number(qulonglong(st.st_ino)) + ':' + image_.Volume().Key() + ':' +
           resolved.spelling.join(QLatin1Char('/')).toUtf8();
  } catch (const DosError&) {
    return {};
  }
}

}  // namespace bootdeck
