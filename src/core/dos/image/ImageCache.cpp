#include "core/dos/image/ImageCache.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "core/dos/DosError.h"
#include "core/dos/image/FatVolume.h"

namespace bootdeck {

namespace {

// Files larger than this are read each time rather than kept.
constexpr qint64 kLargestKeptFile = 1 << 20;
constexpr qint64 kKeptBytes = 16 << 20;

}  // namespace

ImageCache::ImageCache(QString imagePath, ImageVolume volume, std::shared_ptr<ImageViews> views)
    : path_(std::move(imagePath)), volume_(volume), views_(std::move(views)) {}

QString ImageCache::Key(const QStringList& components) {
  return components.join(QLatin1Char('/')).toUpper();
}

std::optional<ImageCache::FileState> ImageCache::Stat() const {
  struct stat st {};
  if (::stat(QFile::encodeName(path_).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return std::nullopt;
  }
  return FileState{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                   qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

void ImageCache::Forget() {
  state_.reset();
  listings_.clear();
  contents_.clear();
  contentBytes_ = 0;
}

ImageCache::FileState ImageCache::Sync() {
  const std::optional<FileState> now = Stat();
  const auto report = [this](const QString& problem) {
    if (problem == reportedProblem_) return;
    reportedProblem_ = problem;
    std::fprintf(stderr, "bootdeck: %s: %s\n", qUtf8Printable(path_), qUtf8Printable(problem));
  };
  if (!now) {
    Forget();
    report(QCoreApplication::translate("ImageCache", "the disk image is missing"));
    throw DosError{DosErrorNumber::DiskNotReady};
  }
  if (state_ && *state_ == *now) {
    if (offset_ < 0) throw DosError{DosErrorNumber::DiskNotReady};
    return *now;
  }
  Forget();
  state_ = now;
  offset_ = -1;
  const FatVolumeSearch search = FindFatVolumeInFile(RawFile(), volume_);
  offset_ = search.offset;
  if (!search.Found()) {
    report(search.problem);
    throw DosError{DosErrorNumber::DiskNotReady};
  }
  reportedProblem_.clear();
  return *now;
}

const ImageCache::Folder* ImageCache::KeptListing(const QString& key) const {
  const auto kept = listings_.constFind(key);
  return kept != listings_.constEnd() ? &*kept : nullptr;
}

void ImageCache::KeepListing(const QString& key, const Folder& folder, const FileState& state) {
  if (Stat() == state) listings_.insert(key, folder);
}

const QByteArray* ImageCache::KeptContent(const QString& key) const {
  const auto kept = contents_.constFind(key);
  return kept != contents_.constEnd() ? &*kept : nullptr;
}

void ImageCache::KeepContent(const QString& key, const QByteArray& content,
                             const FileState& state) {
  if (content.size() > kLargestKeptFile || Stat() != state) return;
  if (contentBytes_ + content.size() > kKeptBytes) {
    contents_.clear();
    contentBytes_ = 0;
  }
  contents_.insert(key, content);
  contentBytes_ += content.size();
}

ImageCache::Kept ImageCache::TakeKept() {
  Kept kept{std::move(listings_), std::move(contents_)};
  Forget();
  return kept;
}

void ImageCache::KeepAfterOwnWrite(Kept kept, const QString& folderKey, const Folder& folder,
                                   const QString& fileKey, const FileState& state) {
  if (Stat() != state) return;
  kept.listings.insert(folderKey, folder);
  kept.contents.remove(fileKey);
  listings_ = std::move(kept.listings);
  contents_ = std::move(kept.contents);
  contentBytes_ = 0;
  for (const QByteArray& content : std::as_const(contents_)) contentBytes_ += content.size();
}

}  // namespace bootdeck
