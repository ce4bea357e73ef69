#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace bootdeck {

// Where a FAT volume starts inside a disk image, or why none can be used.
struct FatVolumeSearch {
  qint64 offset = -1;  // in bytes; -1 when problem says why there is none
  QString problem;
  // The image's format where it is one Bootdeck cannot read but recognises ("qcow2",
  // "dynamic VHD", ...); the problem then gives the qemu-img line that makes a raw image.
  QString format;
  bool Found() const { return offset >= 0; }
};

// Reads up to length bytes of the image at offset (fewer at its end).
using ImageBytes = std::function<QByteArray(qint64 offset, qint64 length)>;

// Finds the index-th FAT volume (from 0) of an image of fileSize bytes: a bare volume (a boot
// sector at offset 0) has only volume 0; otherwise the MBR's primary partitions of the FAT
// types are counted in table order. A fixed-size VHD is its raw image followed by a 512-byte
// footer; other VHD kinds are refused. Only the first sector and the chosen boot sector are
// read, and every field is checked against the image's size, so any bytes are safe.
FatVolumeSearch FindFatVolume(const ImageBytes& read, qint64 fileSize, int index);

// The same on an image file; the qemu-img line of an unreadable format names the file.
FatVolumeSearch FindFatVolumeInFile(const QString& path, int index);

}  // namespace bootdeck
