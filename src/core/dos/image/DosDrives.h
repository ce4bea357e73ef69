#pragma once

#include <QList>

#include "core/dos/DosKind.h"
#include "core/dos/image/PartitionTable.h"

namespace bootdeck {

// Which partitions of a machine's hard disks a DOS gives drive letters, by DOS kind and
// version:
//   MS-DOS before 7.0, PC DOS before 7.1, Novell DOS, DR-DOS: FAT12 0x01, FAT16 0x04 and
//     0x06, extended 0x05
//   MS-DOS 7.0 (Windows 95): also the LBA types FAT16 0x0E and extended 0x0F
//   MS-DOS 7.1 and later (Windows 95 OSR2, 98, Me), PC DOS 7.1, FreeDOS: also FAT32 0x0B and
//     0x0C
// A DOS before 5.0 gives a letter to one primary partition of each disk only.
bool DosSeesPartitionType(const DosSystem& dos, unsigned type);
bool DosReadsExtendedType(const DosSystem& dos, unsigned type);
bool DosLettersFurtherPrimaries(const DosSystem& dos);

// One partition of one disk (its index in the list of disks, from 0).
struct DiskPartition {
  int disk = -1;
  int number = 0;
  bool operator==(const DiskPartition&) const = default;
};

// The partitions DOS gives letters, in letter order from C:: the first primary partition it
// sees on each disk in turn, then the logical drives of each disk's extended partition in
// chain order, then, where that DOS does, the remaining primary partitions disk by disk.
// disks are the machine's hard disks in order (disk 1 is the disk of C:).
QList<DiskPartition> DosDriveOrder(const QList<PartitionTable>& disks, const DosSystem& dos);

}  // namespace bootdeck
