#include "core/dos/image/DosDrives.h"

namespace bootdeck {

namespace {

bool Before(const DosVersion& version, int major, int minor) {
  return version.major < major || (version.major == major && version.minor < minor);
}

// MS-DOS 7.0 came with the LBA types, 7.1 with FAT32; PC DOS had both from 7.1 on (PC DOS
// 2000 is 7.0 without them). Novell DOS and DR-DOS read neither.
bool SeesLba(const DosSystem& dos) {
  switch (dos.kind) {
    case DosKind::kFreedos:
      return true;
    case DosKind::kNwdos:
    case DosKind::kDrdos:
      return false;
    case DosKind::kPcdos:
      return !Before(dos.version, 7, 10);
    case DosKind::kMsdos:
    case DosKind::kWin9x:
    case DosKind::kUnknown:
      break;
  }
  return !Before(dos.version, 7, 0);
}

bool SeesFat32(const DosSystem& dos) {
  return SeesLba(dos) && (dos.kind == DosKind::kFreedos || !Before(dos.version, 7, 10));
}

}  // namespace

bool DosSeesPartitionType(const DosSystem& dos, unsigned type) {
  switch (type) {
    case 0x01:
    case 0x04:
    case 0x06:
      return true;
    case 0x0E:
      return SeesLba(dos);
    case 0x0B:
    case 0x0C:
      return SeesFat32(dos);
    default:
      return false;
  }
}

bool DosReadsExtendedType(const DosSystem& dos, unsigned type) {
  return type == 0x05 || (type == 0x0F && SeesLba(dos));
}

bool DosLettersFurtherPrimaries(const DosSystem& dos) {
  return dos.kind == DosKind::kFreedos || dos.kind == DosKind::kNwdos ||
         dos.kind == DosKind::kDrdos || !Before(dos.version, 5, 0);
}

QList<DiskPartition> DosDriveOrder(const QList<PartitionTable>& disks, const DosSystem& dos) {
  QList<DiskPartition> order;
  QList<int> firsts;  // each disk's first primary partition that DOS sees, 0 for none
  for (int disk = 0; disk < disks.size(); ++disk) {
    int first = 0;
    for (const Partition& partition : disks[disk].primaries) {
      if (DosSeesPartitionType(dos, partition.type)) {
        first = partition.number;
        break;
      }
    }
    firsts.append(first);
    if (first != 0) order.append({disk, first});
  }
  for (int disk = 0; disk < disks.size(); ++disk) {
    if (!DosReadsExtendedType(dos, disks[disk].extendedType)) continue;
    for (const Partition& partition : disks[disk].logicals) {
      if (DosSeesPartitionType(dos, partition.type)) order.append({disk, partition.number});
    }
  }
  if (!DosLettersFurtherPrimaries(dos)) return order;
  for (int disk = 0; disk < disks.size(); ++disk) {
    for (const Partition& partition : disks[disk].primaries) {
      if (partition.number != firsts[disk] && DosSeesPartitionType(dos, partition.type)) {
        order.append({disk, partition.number});
      }
    }
  }
  return order;
}

}  // namespace bootdeck
