#include "core/dos/image/PartitionTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

#include "core/dos/image/FatVolume.h"
#include "support/DiskImages.h"

namespace bootdeck {
namespace {

using namespace testing;

constexpr qint64 kExtended = 10063;  // the extended partition's first sector: its first record

// A primary FAT16 partition and an extended one with two logical FAT16 drives (the second
// of type 0x04).
class LogicalDrivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    offsets_ = MakeDiskWithLogicalDrives(path_);
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    disk_ = file.readAll();
    second_ = kExtended + Little32(disk_, kExtended * 512 + 446 + 16 + 8);
  }

  static quint32 Little32(const QByteArray& bytes, qint64 at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  }
  static void Put32(QByteArray& bytes, qint64 at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i) & 0xff);
  }
  // Points the link of the record at sector to start (relative to the extended partition).
  static void Link(QByteArray& disk, qint64 record, quint32 start) {
    disk[record * 512 + 446 + 16 + 4] = 0x05;
    Put32(disk, record * 512 + 446 + 16 + 8, start);
    Put32(disk, record * 512 + 446 + 16 + 12, 12063);
  }

  static PartitionTable Read(const QByteArray& disk) {
    const ImageBytes read = [&disk](qint64 offset, qint64 length) {
      return offset < 0 || offset > disk.size() ? QByteArray() : disk.mid(offset, length);
    };
    return ReadPartitionTable(disk.left(512), read, disk.size());
  }
  static FatVolumeSearch Find(const QByteArray& disk, ImageVolume volume) {
    const ImageBytes read = [&disk](qint64 offset, qint64 length) {
      return offset < 0 || offset > disk.size() ? QByteArray() : disk.mid(offset, length);
    };
    return FindFatVolume(read, disk.size(), volume);
  }

  QTemporaryDir dir_;
  QString path_ = dir_.filePath(QStringLiteral("disk.img"));
  QList<qint64> offsets_;
  QByteArray disk_;
  qint64 second_ = 0;  // the sector of the second extended boot record
};

TEST_F(LogicalDrivesTest, TheChainGivesTheLogicalDrivesInOrder) {
  const PartitionTable table = Read(disk_);
  EXPECT_EQ(table.problem.toStdString(), "");
  EXPECT_EQ(table.extendedType, 0x05u);
  EXPECT_EQ(table.primaries, (QList<Partition>{{1, 0x06, offsets_[0], 10000LL * 512},
                                               {2, 0x05, kExtended * 512, 30000LL * 512}}));
  EXPECT_EQ(table.logicals, (QList<Partition>{{5, 0x06, offsets_[1], 12000LL * 512},
                                              {6, 0x04, offsets_[2], 12000LL * 512}}));

  // By number, and by index among the FAT volumes: the primaries first, then the chain.
  const struct {
    ImageVolume volume;
    qint64 offset;  // -1: none
    const char* problem;
  } cases[] = {
      {ImageVolume::Partition(1), offsets_[0], ""},
      {ImageVolume::Partition(5), offsets_[1], ""},
      {ImageVolume::Partition(6), offsets_[2], ""},
      {ImageVolume::Index(1), offsets_[1], ""},
      {ImageVolume::Index(2), offsets_[2], ""},
      {ImageVolume::Partition(2), -1, "partition 2 is of type 0x05, no FAT partition"},
      {ImageVolume::Partition(3), -1, "the disk has no partition 3"},
      {ImageVolume::Partition(7), -1, "the disk has no partition 7"},
      {ImageVolume::Index(3), -1, "the partition table has no FAT partition 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume.Key().toStdString());
    const FatVolumeSearch found = FindFatVolumeInFile(path_, c.volume);
    EXPECT_EQ(found.offset, c.offset);
    EXPECT_EQ(found.problem.toStdString(), c.problem);
  }
}

// The image is outside input: a chain that loops, leaves the extended partition or the image,
// or meets a damaged record ends there, with the logical drives before it kept.
TEST_F(LogicalDrivesTest, ABrokenChainEndsWhereItBreaks) {
  const auto broken = [this](const std::function<void(QByteArray&)>& change) {
    QByteArray disk = disk_;
    change(disk);
    return disk;
  };
  const QString rest = QStringLiteral("; the logical drives from there on are not read");
  const struct {
    const char* name;
    QByteArray disk;
    int logicals;
    QString problem;
  } cases[] = {
      {"a loop back to the first record", broken([&](QByteArray& disk) { Link(disk, second_, 0); }),
       2, QStringLiteral("the extended boot record at sector 10063 is linked to twice, in a loop")},
      {"a record linked to itself", broken([&](QByteArray& disk) { Link(disk, kExtended, 0); }), 1,
       QStringLiteral("the extended boot record at sector 10063 is linked to twice, in a loop")},
      {"a link past the extended partition",
       broken([&](QByteArray& disk) { Link(disk, kExtended, 30000); }), 1,
       QStringLiteral("the extended boot record at sector 40063 lies outside the extended "
                      "partition")},
      {"an extended partition and a link far past the image", broken([&](QByteArray& disk) {
         Put32(disk, 446 + 16 + 12, 0xffffffff);
         Link(disk, kExtended, 0xfffffff0);
       }),
       1,
       QStringLiteral("the extended boot record at sector 4294977343 lies past the end of the "
                      "image")},
      {"a record without its signature",
       broken([&](QByteArray& disk) { disk[second_ * 512 + 510] = 0; }), 1,
       QStringLiteral("the extended boot record at sector %1 is damaged").arg(second_)},
      {"an image that ends before the second record", disk_.left(second_ * 512 + 100), 1,
       QStringLiteral("the extended boot record at sector %1 lies past the end of the image")
           .arg(second_)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PartitionTable table = Read(c.disk);
    ASSERT_EQ(table.logicals.size(), c.logicals);
    EXPECT_EQ(table.logicals[0].offset, offsets_[1]);
    EXPECT_EQ(table.problem.toStdString(), (c.problem + rest).toStdString());
    EXPECT_EQ(Find(c.disk, ImageVolume::Partition(5)).offset, offsets_[1]);
    const FatVolumeSearch beyond = Find(c.disk, ImageVolume::Partition(c.logicals + 5));
    EXPECT_FALSE(beyond.Found());
    EXPECT_EQ(beyond.problem.toStdString(), (c.problem + rest).toStdString());
    EXPECT_EQ(Find(c.disk, ImageVolume::Partition(1)).offset, offsets_[0]);  // still there
  }
}

TEST_F(LogicalDrivesTest, AnyBytesInTheRecordsGiveDrivesInsideTheImageOrAProblem) {
  QRandomGenerator random(25);
  for (int round = 0; round < 2000; ++round) {
    QByteArray disk = disk_;
    for (int flips = random.bounded(1, 6); flips > 0; --flips) {
      const qint64 record = random.bounded(2) ? kExtended : second_;
      disk[record * 512 + 446 + random.bounded(66)] = char(random.bounded(256));
    }
    const PartitionTable table = Read(disk);
    int number = 5;
    for (const Partition& logical : table.logicals) EXPECT_EQ(logical.number, number++);
    EXPECT_LE(table.logicals.size(), 128);
    for (int partition = 5; partition < 9; ++partition) {
      const FatVolumeSearch found = Find(disk, ImageVolume::Partition(partition));
      if (found.Found()) {
        EXPECT_LE(found.offset + 512, disk.size());
      } else {
        EXPECT_FALSE(found.problem.isEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace bootdeck
