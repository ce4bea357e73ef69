#pragma once

#include <QChar>
#include <QString>
#include <memory>

#include "core/dos/Drive.h"
#include "core/dos/image/DiskImage.h"

namespace bootdeck {

// A drive inside a disk image: a dosdevices entry that is, or links to, a regular file. Its
// names are the image's plain 8.3 names; hidden and system files are listed like any other.
// A resolved path's hostPath is the image file's path with the components behind it, which no
// host file operation can open. Writing refuses with 55 while another process holds the image.
class ImageDrive : public Drive {
 public:
  // The volume of the image (see ImageVolume), read and written by mtools (the runner of the
  // machine's image drives; without one the drive has its own).
  ImageDrive(QChar letter, QString imagePath, ImageVolume volume,
             std::shared_ptr<MtoolsRunner> mtools = nullptr,
             std::shared_ptr<ImageViews> views = nullptr);
  QChar Letter() const override { return letter_; }
  bool IsReady() const override { return image_.IsReady(); }
  ResolvedPath Resolve(const QStringList& components) const override;
  FolderListing List(const QStringList& folder) const override;
  DriveEntry Examine(const QStringList& path) const override;
  QByteArray FolderStamp(const QStringList& folder) const override;
  std::unique_ptr<FileSource> OpenRead(const QStringList& path) const override;
  std::unique_ptr<FileReplacement> Replace(const QStringList& path) override;
  void MakeFolder(const QStringList& folder) override;
  void Remove(const QStringList& path) override;
  QByteArray Identity(const QStringList& path) const override;
  std::optional<uint8_t> FatAttributes(const QStringList& path) const override;
  void SetFatAttributes(const QStringList& path, uint8_t attributes) override;

  const DiskImage& image() const { return image_; }

 private:
  QChar letter_;
  DiskImage image_;
};

}  // namespace bootdeck
