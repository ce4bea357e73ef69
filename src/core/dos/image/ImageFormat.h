#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace bootdeck {

// The format of a disk image file, told by its content, never by its name: the magic numbers
// of QEMU's qcow and qcow2 ("QFI\xfb", the version after it), Virtual PC's VHD (a "conectix"
// footer, or its copy at the start, whose disk type says fixed, dynamic or differencing),
// VMware's VMDK (a "KDMV" sparse extent or a "# Disk DescriptorFile" text) and VirtualBox's
// VDI (its signature at byte 64). Anything else is a raw disk.
struct ImageFormat {
  enum class Kind { kRaw, kFixedVhd, kQcow, kQcow2, kDynamicVhd, kDifferencingVhd, kVmdk, kVdi };
  Kind kind = Kind::kRaw;
  // A qcow or qcow2 image whose data is encrypted.
  bool encrypted = false;

  // Whether mtools reads the file itself: a raw image, or a fixed-size VHD (a raw image with
  // a footer). Every other format is read through QEMU's block layer.
  bool Direct() const { return kind == Kind::kRaw || kind == Kind::kFixedVhd; }
  // The format as the messages name it: "qcow2", "dynamic VHD", ...
  QString Name() const;
  // QEMU's driver for it ("qcow2", "vpc", "vmdk", "vdi", "qcow"); empty for a direct one.
  QString QemuDriver() const;
};

// Reads up to length bytes of the image at offset (fewer at its end).
using ImageFormatBytes = std::function<QByteArray(qint64 offset, qint64 length)>;

ImageFormat RecogniseImageFormat(const ImageFormatBytes& read, qint64 fileSize);
// The same on a file; one that cannot be read counts as raw (its reader says why it fails).
ImageFormat RecogniseImageFormatOfFile(const QString& path);

}  // namespace bootdeck
