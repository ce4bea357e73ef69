#include "core/dos/image/FatVolume.h"

#include "core/dos/image/ImageFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace bootdeck {

namespace {

constexpr qint64 kSector = 512;
constexpr qint64 kVhdFooter = 512;

unsigned Byte(const QByteArray& bytes, int at) {
  return static_cast<unsigned char>(bytes[at]);
}

quint32 Little16(const QByteArray& bytes, int at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}

quint32 Little32(const QByteArray& bytes, int at) {
  return Little16(bytes, at) | Little16(bytes, at + 2) << 16;
}

quint32 Big32(const QByteArray& bytes, int at) {
  return Byte(bytes, at) << 24 | Byte(bytes, at + 1) << 16 | Byte(bytes, at + 2) << 8 |
         Byte(bytes, at + 3);
}

bool HasSignature(const QByteArray& sector) {
  return sector.size() >= kSector && Byte(sector, 510) == 0x55 && Byte(sector, 511) == 0xAA;
}

// The size in bytes of the FAT volume whose boot sector this is, or 0 when its jump and BIOS
// parameter block do not describe one.
qint64 FatVolumeBytes(const QByteArray& sector) {
  if (sector.size() < kSector) return 0;
  if (Byte(sector, 0) != 0xEB && Byte(sector, 0) != 0xE9) return 0;
  const quint32 bytesPerSector = Little16(sector, 11);
  const quint32 sectorsPerCluster = Byte(sector, 13);
  const quint32 reserved = Little16(sector, 14);
  const quint32 fats = Byte(sector, 16);
  const quint32 rootEntries = Little16(sector, 17);
  const quint32 media = Byte(sector, 21);
  const quint32 fatSectors =
      Little16(sector, 22) != 0 ? Little16(sector, 22) : Little32(sector, 36);
  const quint32 total = Little16(sector, 19) != 0 ? Little16(sector, 19) : Little32(sector, 32);
  const bool sizeOk = bytesPerSector == 512 || bytesPerSector == 1024 || bytesPerSector == 2048 ||
                      bytesPerSector == 4096;
  const bool clusterOk =
      sectorsPerCluster != 0 && (sectorsPerCluster & (sectorsPerCluster - 1)) == 0;
  const bool fat32 = Little16(sector, 22) == 0;
  if (!sizeOk || !clusterOk || reserved == 0 || (fats != 1 && fats != 2) ||
      (media != 0xF0 && media < 0xF8) || fatSectors == 0 || total == 0 ||
      (fat32 != (rootEntries == 0))) {
    return 0;
  }
  const qint64 metadata = qint64(reserved) + qint64(fats) * fatSectors +
                          (qint64(rootEntries) * 32 + bytesPerSector - 1) / bytesPerSector;
  if (metadata >= total) return 0;
  return qint64(total) * bytesPerSector;
}

FatVolumeSearch Problem(const QString& text) {
  return {-1, text, {}};
}

constexpr char kConvertPlaceholder[] = "qemu-img convert -O raw IMAGE IMAGE.img";

// A format that mtools cannot read as it is (qcow2, dynamic VHD, ...), by its name; empty for
// a raw disk or a fixed-size VHD.
QString UnreadableFormat(const ImageBytes& read, qint64 fileSize) {
  const ImageFormat format = RecogniseImageFormat(read, fileSize);
  return format.Direct() ? QString() : format.Name();
}

// A path as a shell reads it back: in single quotes unless it needs none.
QString ShellWord(const QString& path) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:@%=,-]+$"));
  if (plain.match(path).hasMatch()) return path;
  QString quoted = path;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// What every search reads first: the first sector, and the bytes of the image that hold the
// disk (a fixed-size VHD's footer is not part of it); a problem when there is no such disk.
std::optional<FatVolumeSearch> ReadStart(const ImageBytes& read, qint64 fileSize, qint64* usable,
                                         QByteArray* first) {
  const QString format = UnreadableFormat(read, fileSize);
  if (!format.isEmpty()) {
    FatVolumeSearch search =
        Problem(QCoreApplication::translate("FatVolume",
                                            "the image is a %1 image, which Bootdeck cannot read "
                                            "yet; %2 makes a raw image of it, to link as the "
                                            "drive instead")
                    .arg(format, QLatin1String(kConvertPlaceholder)));
    search.format = format;
    return search;
  }
  *usable = fileSize;
  if (fileSize >= kVhdFooter + kSector) {
    const QByteArray footer = read(fileSize - kVhdFooter, kVhdFooter);
    if (footer.size() == kVhdFooter && footer.startsWith("conectix")) {
      if (Big32(footer, 60) != 2) {
        return Problem(QCoreApplication::translate(
            "FatVolume", "only fixed-size VHD images can be read, not dynamic ones"));
      }
      *usable -= kVhdFooter;
    }
  }
  if (*usable < kSector)
    return Problem(QCoreApplication::translate("FatVolume", "the image is too small for a disk"));
  *first = read(0, kSector);
  if (first->size() < kSector)
    return Problem(QCoreApplication::translate("FatVolume", "the image cannot be read"));
  return std::nullopt;
}

// The partition that the volume names, or a problem.
FatVolumeSearch ChoosePartition(const PartitionTable& table, ImageVolume volume,
                                const Partition** chosen) {
  *chosen = nullptr;
  QList<const Partition*> all;
  for (const Partition& partition : table.primaries) all.append(&partition);
  for (const Partition& partition : table.logicals) all.append(&partition);
  if (volume.FatIndex() >= 0) {
    int seen = 0;
    for (const Partition* partition : all) {
      if (IsFatPartitionType(partition->type) && seen++ == volume.FatIndex()) *chosen = partition;
    }
    if (*chosen != nullptr) return {};
    if (!table.problem.isEmpty()) return Problem(table.problem);
    if (seen == 0)
      return Problem(
          QCoreApplication::translate("FatVolume", "the partition table has no FAT partition"));
    return Problem(
        QCoreApplication::translate("FatVolume", "the partition table has no FAT partition %1")
            .arg(volume.FatIndex() + 1));
  }
  for (const Partition* partition : all) {
    if (partition->number == volume.PartitionNumber()) *chosen = partition;
  }
  if (*chosen == nullptr) {
    if (!table.problem.isEmpty() && volume.PartitionNumber() > 4) return Problem(table.problem);
    return Problem(QCoreApplication::translate("FatVolume", "the disk has no partition %1")
                       .arg(volume.PartitionNumber()));
  }
  if (!IsFatPartitionType((*chosen)->type)) {
    const Partition* found = *chosen;
    *chosen = nullptr;
    return Problem(
        QCoreApplication::translate("FatVolume", "partition %1 is of type 0x%2, no FAT partition")
            .arg(found->number)
            .arg(found->type, 2, 16, QLatin1Char('0')));
  }
  return {};
}

}  // namespace

FatVolumeSearch FindFatVolume(const ImageBytes& read, qint64 fileSize, ImageVolume volume) {
  qint64 usable = 0;
  QByteArray first;
  if (std::optional<FatVolumeSearch> problem = ReadStart(read, fileSize, &usable, &first)) {
    return *problem;
  }
  const qint64 bareBytes = FatVolumeBytes(first);
  if (bareBytes > 0) {
    if (volume.PartitionNumber() > 0) {
      return Problem(
          QCoreApplication::translate("FatVolume", "a bare FAT volume has no partitions"));
    }
    if (volume.FatIndex() > 0) {
      return Problem(
          QCoreApplication::translate("FatVolume", "a bare FAT volume has no further partition"));
    }
    if (bareBytes > usable)
      return Problem(
          QCoreApplication::translate("FatVolume", "the FAT volume is larger than the image"));
    return {0, {}, {}};
  }
  if (!HasSignature(first)) {
    return Problem(QCoreApplication::translate(
        "FatVolume", "neither a partition table nor a FAT boot sector was found"));
  }
  bool damaged = false;
  const PartitionTable table = ReadPartitionTable(first, read, usable, &damaged);
  if (damaged)
    return Problem(QCoreApplication::translate("FatVolume", "the partition table is damaged"));
  const Partition* chosen = nullptr;
  FatVolumeSearch choice = ChoosePartition(table, volume, &chosen);
  if (chosen == nullptr) return choice;

  // Messages name a volume by index as the FAT volume it is, one by number as that partition.
  const QString name =
      volume.FatIndex() >= 0
          ? QCoreApplication::translate("FatVolume", "FAT partition %1").arg(volume.FatIndex() + 1)
          : QCoreApplication::translate("FatVolume", "partition %1").arg(chosen->number);
  if (chosen->offset + chosen->size > usable) {
    return Problem(
        QCoreApplication::translate("FatVolume", "%1 reaches past the end of the image").arg(name));
  }
  const qint64 volumeBytes = FatVolumeBytes(read(chosen->offset, kSector));
  if (volumeBytes == 0)
    return Problem(
        QCoreApplication::translate("FatVolume", "the boot sector of %1 is damaged").arg(name));
  if (volumeBytes > chosen->size) {
    return Problem(QCoreApplication::translate(
                       "FatVolume", "the FAT volume of partition %1 is larger than its partition")
                       .arg(volume.FatIndex() >= 0 ? volume.FatIndex() + 1 : chosen->number));
  }
  return {chosen->offset, {}, {}};
}

DiskTable ReadDiskTable(const ImageBytes& read, qint64 fileSize) {
  qint64 usable = 0;
  QByteArray first;
  if (ReadStart(read, fileSize, &usable, &first) || FatVolumeBytes(first) > 0) return {};
  bool damaged = false;
  PartitionTable table = ReadPartitionTable(first, read, usable, &damaged);
  if (damaged || !HasSignature(first)) return {};
  return {true, std::move(table)};
}

DiskTable ReadDiskTableInFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ReadDiskTable(
      [&file](qint64 offset, qint64 length) {
        if (!file.seek(offset)) return QByteArray();
        return file.read(length);
      },
      file.size());
}

FatVolumeSearch FindFatVolumeInFile(const QString& path, ImageVolume volume) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Problem(QCoreApplication::translate("FatVolume", "the image cannot be opened: %1")
                       .arg(file.errorString()));
  }
  const ImageBytes read = [&file](qint64 offset, qint64 length) {
    if (!file.seek(offset)) return QByteArray();
    return file.read(length);
  };
  FatVolumeSearch search = FindFatVolume(read, file.size(), volume);
  if (!search.format.isEmpty()) {
    // The image file itself, not the dosdevices link that named it.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString imageFile = canonical.isEmpty() ? path : canonical;
    const QFileInfo info(imageFile);
    QString raw = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".img");
    if (raw == imageFile)
      raw = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-raw.img");
    search.problem.replace(QLatin1String(kConvertPlaceholder),
                           QStringLiteral("qemu-img convert -O raw ") + ShellWord(imageFile) +
                               QLatin1Char(' ') + ShellWord(raw));
  }
  return search;
}

}  // namespace bootdeck
