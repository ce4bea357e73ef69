#include "core/dos/image/PartitionTable.h"

#include <QCoreApplication>
#include <QSet>

namespace bootdeck {

namespace {

constexpr qint64 kSector = 512;
constexpr int kTable = 446;
// More logical drives than DOS has letters for is no disk that DOS made; it also bounds the
// work on a chain that some tool made endless without a loop.
constexpr int kMostLogicals = 128;

unsigned Byte(const QByteArray& bytes, int at) {
  return static_cast<unsigned char>(bytes[at]);
}

quint32 Little32(const QByteArray& bytes, int at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 |
         Byte(bytes, at + 3) << 24;
}

bool HasSignature(const QByteArray& sector) {
  return sector.size() >= kSector && Byte(sector, 510) == 0x55 && Byte(sector, 511) == 0xAA;
}

struct Entry {
  unsigned status = 0;
  unsigned type = 0;
  quint32 start = 0;  // in sectors, relative to what the table's kind says
  quint32 sectors = 0;
  // A partition never starts at its own table's sector; a link to the first record does.
  bool Used() const { return type != 0 && start != 0 && sectors != 0; }
  bool UsedAsLink() const { return IsExtendedPartitionType(type) && sectors != 0; }
};

Entry EntryAt(const QByteArray& sector, int index) {
  const int at = kTable + index * 16;
  return {Byte(sector, at), Byte(sector, at + 4), Little32(sector, at + 8),
          Little32(sector, at + 12)};
}

// Follows the chain of extended boot records from the first one, at the start of the
// extended partition. Each record holds one logical drive (its start relative to the record)
// and the link to the next record (relative to the extended partition's start).
void ReadChain(const ImageBytes& read, qint64 usable, qint64 extendedStart, qint64 extendedSectors,
               PartitionTable& table) {
  const qint64 extendedEnd = extendedStart + extendedSectors;
  QSet<qint64> visited;
  qint64 record = extendedStart;
  int number = 5;
  const auto stop = [&](const QString& why) {
    table.problem = QCoreApplication::translate("PartitionTable",
                                                "the extended boot record at sector %1 %2; the "
                                                "logical drives from there on are not read")
                        .arg(QString::number(record), why);
  };
  while (true) {
    if (record < extendedStart || record >= extendedEnd) {
      stop(QCoreApplication::translate("PartitionTable", "lies outside the extended partition"));
      return;
    }
    if ((record + 1) * kSector > usable) {
      stop(QCoreApplication::translate("PartitionTable", "lies past the end of the image"));
      return;
    }
    if (visited.contains(record)) {
      stop(QCoreApplication::translate("PartitionTable", "is linked to twice, in a loop"));
      return;
    }
    if (visited.size() == kMostLogicals) {
      stop(QCoreApplication::translate("PartitionTable",
                                       "comes after more logical drives than DOS has letters for"));
      return;
    }
    visited.insert(record);
    const QByteArray sector = read(record * kSector, kSector);
    if (!HasSignature(sector)) {
      stop(QCoreApplication::translate("PartitionTable", "is damaged"));
      return;
    }
    qint64 next = -1;
    bool haveDrive = false;
    for (int index = 0; index < 4; ++index) {
      const Entry entry = EntryAt(sector, index);
      if (entry.UsedAsLink()) {
        if (next < 0) next = extendedStart + entry.start;
      } else if (entry.Used() && !haveDrive) {
        haveDrive = true;
        table.logicals.append({number++, entry.type, (record + entry.start) * kSector,
                               qint64(entry.sectors) * kSector});
      }
    }
    if (next < 0) return;  // the last record
    record = next;
  }
}

}  // namespace

bool IsFatPartitionType(unsigned type) {
  return type == 0x01 || type == 0x04 || type == 0x06 || type == 0x0B || type == 0x0C ||
         type == 0x0E;
}

bool IsExtendedPartitionType(unsigned type) {
  return type == 0x05 || type == 0x0F || type == 0x85;
}

PartitionTable ReadPartitionTable(const QByteArray& firstSector, const ImageBytes& read,
                                  qint64 usable, bool* damaged) {
  PartitionTable table;
  if (damaged != nullptr) *damaged = false;
  if (!HasSignature(firstSector)) return table;
  for (int index = 0; index < 4; ++index) {
    const Entry entry = EntryAt(firstSector, index);
    if (entry.status != 0x00 && entry.status != 0x80) {
      if (damaged != nullptr) *damaged = true;
      return {};
    }
    if (!entry.Used()) continue;
    table.primaries.append(
        {index + 1, entry.type, qint64(entry.start) * kSector, qint64(entry.sectors) * kSector});
  }
  for (const Partition& primary : table.primaries) {
    if (!IsExtendedPartitionType(primary.type)) continue;
    table.extendedType = primary.type;
    ReadChain(read, usable, primary.offset / kSector, primary.size / kSector, table);
    break;  // DOS follows the first extended partition only
  }
  return table;
}

}  // namespace bootdeck
