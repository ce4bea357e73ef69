#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace bootdeck::testing {

// Disk images for tests, made with mformat and sfdisk (no root needed). Each helper fails
// the running test when its tool does.

// Runs a host tool; returns its standard output.
QByteArray RunTool(const QString& program, const QStringList& arguments,
                   const QByteArray& input = {});

// A 1.44 MB FAT12 floppy: a bare volume at offset 0.
void MakeFloppy(const QString& path);
// A FAT32 volume at offset 0.
void MakeFat32(const QString& path);
// A hard disk with an MBR and two FAT16 primary partitions (2-sector clusters keep them FAT16)
// behind a non-FAT one; returns the two FAT volumes' offsets.
QList<qint64> MakePartitionedDisk(const QString& path);
// A hard disk of the given sectors laid out by an sfdisk script (starts and sizes in sectors:
// sfdisk keeps them as written), with a FAT16 volume labelled PART1, PART2, ... made in each of
// volumes; returns the volumes' offsets in bytes.
struct DiskVolume {
  qint64 start = 0;  // in sectors
  qint64 sectors = 0;
};
QList<qint64> MakeDisk(const QString& path, qint64 sectors, const QByteArray& layout,
                       const QList<DiskVolume>& volumes);
// A hard disk with a primary FAT16 partition and an extended one (at sector 10063) with two
// logical FAT16 drives; returns the three volumes' offsets.
QList<qint64> MakeDiskWithLogicalDrives(const QString& path);
// Appends the 512-byte footer of a fixed-size (type 2) or dynamic (type 3) VHD.
void AppendVhdFooter(const QString& path, int diskType = 2);

// The formats QEMU reads, made from a raw image by qemu-img (see MakeQemuImage).
enum class QemuFormat {
  kQcow2WithBacking,  // a qcow2 whose backing file, backing.qcow2 beside it, holds the raw disk
  kDynamicVhd,        // with 86Box's block size of 2 MiB
  kVmdk,              // monolithic sparse
  kVmdkFlat,          // a descriptor and its flat extent
  kVdi,
};
const char* QemuFormatName(QemuFormat format);
// Turns the raw image at raw into target of the format (its backing file beside it).
void MakeQemuImage(const QString& raw, const QString& target, QemuFormat format);
// A differencing VHD at path: a dynamic one of size bytes whose footer says "differencing",
// as qemu-img makes none.
void MakeDifferencingVhd(const QString& path, qint64 size);
// qemu-img check's exit status (0 clean, 3 leaked clusters only) and its report.
int QemuImgCheck(const QString& image, QString* report = nullptr);
// The disk of an image of any format as a raw image at target (qemu-img convert).
void ConvertToRaw(const QString& image, const QString& target);

// One image of each kind in a temporary folder: a FAT12 floppy, a FAT32 volume, a disk with
// two FAT16 partitions, and that disk again as a fixed-size VHD.
struct EveryImageKind {
  EveryImageKind();
  QTemporaryDir dir;
  QString floppy = dir.filePath(QStringLiteral("floppy.img"));
  QString fat32 = dir.filePath(QStringLiteral("fat32.img"));
  QString disk = dir.filePath(QStringLiteral("disk.img"));
  QString vhd = dir.filePath(QStringLiteral("disk.vhd"));
  QList<qint64> partitions;  // the disk's two FAT volumes' offsets
};

// Writes a file into the volume at offset by its mtools path ("::/DIR/FILE.EXT").
void PutInImage(const QString& image, qint64 offset, const QString& mtoolsPath,
                const QByteArray& content);
// The names in a folder of the volume, as mdir -a -b prints them (long names where present).
QStringList NamesInImage(const QString& image, qint64 offset, const QString& mtoolsFolder);
// What fsck.fat -n reports about the volume at offset; empty when it finds no error.
QString FsckProblems(const QString& image, qint64 offset);

}  // namespace bootdeck::testing
