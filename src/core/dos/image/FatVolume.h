#pragma once

#include <QByteArray>
#include <QString>

#include "core/dos/image/PartitionTable.h"

namespace bootdeck {

// Which FAT volume of a disk image a drive is: the index-th (from 0) of the image's FAT
// volumes, or the partition of a number (see Partition).
class ImageVolume {
 public:
  // A bare volume (a boot sector at offset 0) is the only one; otherwise the partitions of the
  // FAT types count, the primary ones in table order and then the logical drives in chain
  // order.
  static ImageVolume Index(int index) { return ImageVolume(index, 0); }
  static ImageVolume Partition(int number) { return ImageVolume(-1, number); }
  ImageVolume() = default;

  int FatIndex() const { return index_; }          // -1 for a partition by number
  int PartitionNumber() const { return number_; }  // 0 for one by index
  // Tells volumes apart in stamps and identities: "i0", "p5".
  QByteArray Key() const {
    return index_ >= 0 ? "i" + QByteArray::number(index_) : "p" + QByteArray::number(number_);
  }
  bool operator==(const ImageVolume&) const = default;

 private:
  ImageVolume(int index, int number) : index_(index), number_(number) {}
  int index_ = 0;
  int number_ = 0;
};

// Where a FAT volume starts inside a disk image, or why none can be used.
struct FatVolumeSearch {
  qint64 offset = -1;  // in bytes; -1 when problem says why there is none
  QString problem;
  // The image's format where it is one Bootdeck cannot read but recognises ("qcow2",
  // "dynamic VHD", ...); the problem then gives the qemu-img line that makes a raw image.
  QString format;
  bool Found() const { return offset >= 0; }
};

// Finds a FAT volume of an image of fileSize bytes. A fixed-size VHD is its raw image followed
// by a 512-byte footer; other VHD kinds are refused. Only the first sector, the extended boot
// records and the chosen boot sector are read, and every field is checked against the image's
// size, so any bytes are safe.
FatVolumeSearch FindFatVolume(const ImageBytes& read, qint64 fileSize, ImageVolume volume);

// The same on an image file; the qemu-img line of an unreadable format names the file.
FatVolumeSearch FindFatVolumeInFile(const QString& path, ImageVolume volume);

// The partition table of an image file, for the letters DOS gives its partitions; isDisk is
// false for an image that holds no partition table (a bare volume, a format Bootdeck cannot
// read, an image that cannot be opened).
struct DiskTable {
  bool isDisk = false;
  PartitionTable table;
};
DiskTable ReadDiskTable(const ImageBytes& read, qint64 fileSize);
DiskTable ReadDiskTableInFile(const QString& path);

}  // namespace bootdeck
