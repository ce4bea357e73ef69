#include "core/dos/image/DosDrives.h"

#include <gtest/gtest.h>

#include <string>

namespace bootdeck {
namespace {

// The DOSes of the table's columns, in order.
const DosSystem kDoses[] = {
    {DosKind::kMsdos, {3, 30}},   {DosKind::kMsdos, {5, 0}},  {DosKind::kMsdos, {6, 22}},
    {DosKind::kMsdos, {7, 0}},    {DosKind::kMsdos, {7, 10}}, {DosKind::kMsdos, {8, 0}},
    {DosKind::kFreedos, {7, 10}}, {DosKind::kNwdos, {7, 0}},  {DosKind::kDrdos, {7, 3}},
    {DosKind::kPcdos, {7, 0}},    {DosKind::kPcdos, {7, 10}}, {DosKind::kWin9x, {7, 0}},
    {DosKind::kWin9x, {7, 10}},
};

// One row per partition type, one column per DOS above (MS-DOS 3.30 to 8.00, FreeDOS, Novell
// DOS, DR-DOS, PC DOS 7.0 and 7.1, the DOS of Windows 95 and of 98): '+' where that DOS gives a
// partition of the type a letter (for an extended type: reads its logical drives), '.' where not.
TEST(DosDrivesTest, EachDosSeesTheTypesOfItsTime) {
  const struct {
    unsigned type;
    const char* kind;
    bool extended;
    const char* seen;
  } rows[] = {
      {0x01, "FAT12", false, "+++++++++++++"},
      {0x04, "FAT16 below 32 MB", false, "+++++++++++++"},
      {0x06, "FAT16", false, "+++++++++++++"},
      {0x0E, "FAT16 LBA", false, "...++++...+++"},
      {0x0B, "FAT32", false, "....+++...+.+"},
      {0x0C, "FAT32 LBA", false, "....+++...+.+"},
      {0x05, "extended", true, "+++++++++++++"},
      {0x0F, "extended LBA", true, "...++++...+++"},
      {0x85, "Linux extended", true, "............."},
      {0x16, "hidden FAT16", false, "............."},
      {0x07, "NTFS", false, "............."},
      {0x83, "Linux", false, "............."},
  };
  for (const auto& row : rows) {
    std::string seen;
    for (const DosSystem& dos : kDoses) {
      seen +=
          (row.extended ? DosReadsExtendedType(dos, row.type) : DosSeesPartitionType(dos, row.type))
              ? '+'
              : '.';
    }
    EXPECT_EQ(seen, row.seen) << row.kind;
    // A type is either a drive's or an extended partition's, never both.
    for (const DosSystem& dos : kDoses) {
      EXPECT_FALSE(DosSeesPartitionType(dos, row.type) && DosReadsExtendedType(dos, row.type))
          << row.kind;
    }
  }
}

Partition Part(int number, unsigned type) {
  return {number, type, number * 1000000LL, 1000000};
}

TEST(DosDrivesTest, LettersGoToFirstPrimariesThenLogicalsThenTheOtherPrimaries) {
  // Disk 1: two FAT16 primaries around an extended partition with two logical drives and a
  // Linux one; disk 2: a FAT32 primary before a FAT16 one, and one logical drive.
  PartitionTable first;
  first.primaries = {Part(1, 0x06), Part(2, 0x05), Part(3, 0x06)};
  first.extendedType = 0x05;
  first.logicals = {Part(5, 0x06), Part(6, 0x83), Part(7, 0x04)};
  PartitionTable second;
  second.primaries = {Part(1, 0x0C), Part(2, 0x06), Part(3, 0x0F)};
  second.extendedType = 0x0F;
  second.logicals = {Part(5, 0x0B)};

  using Order = QList<DiskPartition>;
  const struct {
    const char* name;
    DosSystem dos;
    QList<PartitionTable> disks;
    Order order;
  } cases[] = {
      {"one disk under MS-DOS 6.22",
       {DosKind::kMsdos, {6, 22}},
       {first},
       Order{{0, 1}, {0, 5}, {0, 7}, {0, 3}}},
      {"one disk under MS-DOS 4.01: one primary a disk",
       {DosKind::kMsdos, {4, 1}},
       {first},
       Order{{0, 1}, {0, 5}, {0, 7}}},
      {"two disks under MS-DOS 6.22: FAT32 and the LBA extended partition unseen",
       {DosKind::kMsdos, {6, 22}},
       {first, second},
       Order{{0, 1}, {1, 2}, {0, 5}, {0, 7}, {0, 3}}},
      {"two disks under MS-DOS 7.0: the LBA extended partition, not its FAT32 drive",
       {DosKind::kMsdos, {7, 0}},
       {first, second},
       Order{{0, 1}, {1, 2}, {0, 5}, {0, 7}, {0, 3}}},
      {"two disks under MS-DOS 7.1",
       {DosKind::kMsdos, {7, 10}},
       {first, second},
       Order{{0, 1}, {1, 1}, {0, 5}, {0, 7}, {1, 5}, {0, 3}, {1, 2}}},
      {"two disks under FreeDOS",
       {DosKind::kFreedos, {7, 10}},
       {first, second},
       Order{{0, 1}, {1, 1}, {0, 5}, {0, 7}, {1, 5}, {0, 3}, {1, 2}}},
      {"the second disk first under MS-DOS 7.1",
       {DosKind::kMsdos, {7, 10}},
       {second, first},
       Order{{0, 1}, {1, 1}, {0, 5}, {1, 5}, {1, 7}, {0, 2}, {1, 3}}},
      {"no disk", {DosKind::kMsdos, {6, 22}}, {}, Order{}},
  };
  for (const auto& c : cases) {
    const Order order = DosDriveOrder(c.disks, c.dos);
    std::string got;
    for (const DiskPartition& p : order) {
      got += std::to_string(p.disk) + ":" + std::to_string(p.number) + " ";
    }
    std::string want;
    for (const DiskPartition& p : c.order) {
      want += std::to_string(p.disk) + ":" + std::to_string(p.number) + " ";
    }
    EXPECT_EQ(got, want) << c.name;
  }
}

TEST(DosDrivesTest, MessagesNameTheDos) {
  EXPECT_EQ(DosSystem{}.Text(), QStringLiteral("MS-DOS 6.22"));
  EXPECT_EQ((DosSystem{DosKind::kMsdos, {7, 10}}.Text()), QStringLiteral("MS-DOS 7.10"));
  EXPECT_EQ((DosSystem{DosKind::kFreedos, {7, 10}}.Text()), QStringLiteral("FreeDOS"));
  EXPECT_EQ((DosSystem{DosKind::kNwdos, {7, 0}}.Text()), QStringLiteral("Novell DOS 7.00"));
}

}  // namespace
}  // namespace bootdeck
