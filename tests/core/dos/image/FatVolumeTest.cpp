#include "core/dos/image/FatVolume.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "support/DiskImages.h"

namespace bootdeck {
namespace {

using namespace testing;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

FatVolumeSearch Search(const QByteArray& image, int index) {
  const ImageBytes read = [&image](qint64 offset, qint64 length) {
    return offset < 0 || offset > image.size() ? QByteArray() : image.mid(offset, length);
  };
  return FindFatVolume(read, image.size(), ImageVolume::Index(index));
}

TEST(FatVolumeTest, FindsBareVolumesPartitionsAndFixedVhds) {
  const EveryImageKind images;
  const auto& [dir, floppy, fat32, disk, vhd, partitions] = images;

  const struct {
    QString image;
    int index;
    qint64 offset;  // -1: none
  } cases[] = {
      {floppy, 0, 0},           {floppy, 1, -1}, {fat32, 0, 0},
      {disk, 0, partitions[0]},  // the Linux partition before it is not counted
      {disk, 1, partitions[1]}, {disk, 2, -1},   {vhd, 1, partitions[1]},
  };
  for (const auto& c : cases) {
    const FatVolumeSearch found = FindFatVolumeInFile(c.image, ImageVolume::Index(c.index));
    EXPECT_EQ(found.offset, c.offset) << c.image.toStdString() << " #" << c.index;
    EXPECT_EQ(found.problem.isEmpty(), c.offset >= 0) << found.problem.toStdString();
  }
}

TEST(FatVolumeTest, ImagesWithoutAUsableVolumeSayWhy) {
  QTemporaryDir dir;
  const QString disk = dir.filePath(QStringLiteral("disk.img"));
  const QList<qint64> partitions = MakePartitionedDisk(disk);
  const QByteArray good = ReadAll(disk);

  QByteArray damagedBoot = good;
  damagedBoot[partitions[0] + 13] = 3;  // sectors per cluster: not a power of two
  QByteArray onlyLinux = good;
  onlyLinux[446 + 16 + 4] = char(0x83);
  onlyLinux[446 + 32 + 4] = char(0x83);
  QByteArray badTable = good;
  badTable[446] = 0x12;  // a status byte that is neither 0x00 nor 0x80
  QByteArray truncated = good.left(partitions[1] + 4096);
  QByteArray dynamicVhd = good;
  dynamicVhd += QByteArray("conectix") + QByteArray(52, '\0') + QByteArray("\0\0\0\3", 4) +
                QByteArray(448, '\0');

  const struct {
    QByteArray image;
    int index;
    const char* problem;
  } cases[] = {
      {damagedBoot, 0, "the boot sector of FAT partition 1 is damaged"},
      {onlyLinux, 0, "the partition table has no FAT partition"},
      {badTable, 0, "the partition table is damaged"},
      {truncated, 1, "FAT partition 2 reaches past the end of the image"},
      {dynamicVhd, 0,
       "the image is a dynamic VHD image, which Bootdeck cannot read yet; qemu-img convert -O "
       "raw IMAGE IMAGE.img makes a raw image of it, to link as the drive instead"},
      {QByteArray(4096, 'x'), 0, "neither a partition table nor a FAT boot sector was found"},
      {QByteArray(100, '\0'), 0, "the image is too small for a disk"},
  };
  for (const auto& c : cases) {
    const FatVolumeSearch found = Search(c.image, c.index);
    EXPECT_FALSE(found.Found()) << c.problem;
    EXPECT_EQ(found.problem.toStdString(), c.problem);
  }
}

// The images of emulators that keep a disk in blocks of their own are named, with the line
// that makes a raw image of the file.
TEST(FatVolumeTest, ImagesOfOtherFormatsAreNamedWithTheirConversion) {
  QByteArray vhdFooter = QByteArray("conectix") + QByteArray(52, '\0');
  const QByteArray differencing = vhdFooter + QByteArray("\0\0\0\4", 4) + QByteArray(448, '\0');
  const QByteArray dynamicHeader = vhdFooter + QByteArray("\0\0\0\3", 4) + QByteArray(448, '\0') +
                                   "cxsparse" + QByteArray(1016, '\0');
  QByteArray vdiBySignature(4096, '\0');
  vdiBySignature.replace(64, 4, QByteArray("\x7f\x10\xda\xbe", 4));
  // As VirtualBox writes it: its text header, then the signature; the text alone is no VDI.
  QByteArray vdiWithText = vdiBySignature;
  vdiWithText.replace(0, 40, "<<< Oracle VM VirtualBox Disk Image >>>\n");
  const struct {
    const char* name;
    QByteArray image;
    const char* format;
  } cases[] = {
      {"my disk.qcow2", "QFI\xfb" + QByteArray("\0\0\0\3", 4) + QByteArray(4088, '\0'), "qcow2"},
      {"old.qcow", "QFI\xfb" + QByteArray("\0\0\0\1", 4) + QByteArray(4088, '\0'), "qcow"},
      {"diff.vhd", QByteArray(4096, '\0') + differencing, "differencing VHD"},
      {"dyn.vhd", dynamicHeader + QByteArray(4096, '\0'), "dynamic VHD"},
      {"sparse.vmdk", "KDMV" + QByteArray(4092, '\0'), "VMDK"},
      {"flat.vmdk", "# Disk DescriptorFile\nversion=1\n", "VMDK"},
      {"vbox.vdi", vdiWithText, "VDI"},
      {"signed.vdi", vdiBySignature, "VDI"},
  };
  const QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.image);
    file.close();
    const FatVolumeSearch found = FindFatVolumeInFile(path, ImageVolume::Index(0));
    EXPECT_FALSE(found.Found());
    EXPECT_EQ(found.format.toStdString(), c.format);
    const QString base = path.left(path.lastIndexOf(QLatin1Char('.')));
    const QString convert = path.contains(QLatin1Char(' ')) ? "'" + path + "' '" + base + ".img'"
                                                            : path + " " + base + ".img";
    EXPECT_EQ(found.problem,
              QStringLiteral("the image is a ") + c.format +
                  " image, which Bootdeck cannot read yet; qemu-img convert -O raw " + convert +
                  " makes a raw image of it, to link as the drive instead");
  }
}

TEST(FatVolumeTest, AnyBytesGiveAVolumeInsideTheImageOrAProblem) {
  QTemporaryDir dir;
  const QString disk = dir.filePath(QStringLiteral("disk.img"));
  const QList<qint64> partitions = MakePartitionedDisk(disk);
  const QByteArray good = ReadAll(disk);
  // Mutate the two sectors that are read: the partition table and the first boot sector.
  QRandomGenerator random(16);
  for (int round = 0; round < 3000; ++round) {
    QByteArray image = good.left(partitions[0] + 512 + random.bounded(2) * 100000);
    for (int flips = random.bounded(1, 8); flips > 0; --flips) {
      const qint64 at =
          random.bounded(2) ? 440 + random.bounded(72) : partitions[0] + random.bounded(64);
      image[at] = char(random.bounded(256));
    }
    const FatVolumeSearch found = Search(image, random.bounded(3));
    if (found.Found()) {
      EXPECT_GE(found.offset, 0);
      EXPECT_LE(found.offset + 512, image.size());
    } else {
      EXPECT_FALSE(found.problem.isEmpty());
    }
  }
}

}  // namespace
}  // namespace bootdeck
