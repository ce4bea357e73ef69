#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace bootdeck {

// Reads up to length bytes of the image at offset (fewer at its end).
using ImageBytes = std::function<QByteArray(qint64 offset, qint64 length)>;

// One partition of a disk's partition table. Numbers are those Linux gives: 1 to 4 the
// entries of the master boot record, 5 on the logical drives of its extended partition in
// the order of their chain.
struct Partition {
  int number = 0;
  unsigned type = 0;
  qint64 offset = 0;  // in bytes from the start of the image
  qint64 size = 0;    // in bytes
  bool operator==(const Partition&) const = default;
};

// The partitions of an image whose first sector holds a partition table. Every entry is
// checked against the image: a partition that does not fit in it is left out and named in
// problem; the chain of extended boot records is followed until it ends, loops or leaves the
// extended partition, and what follows a break is not read.
struct PartitionTable {
  QList<Partition> primaries;  // the used entries, in table order
  QList<Partition> logicals;   // in chain order
  // The type of the extended partition whose chain gave the logical drives (0: none).
  unsigned extendedType = 0;
  // Why part of the table could not be used; empty when all of it could.
  QString problem;
};

// The partition table in the first sector of an image of usable bytes; damaged (a status byte
// that is neither 0x00 nor 0x80) gets true when the table is none.
PartitionTable ReadPartitionTable(const QByteArray& firstSector, const ImageBytes& read,
                                  qint64 usable, bool* damaged = nullptr);

// The types of FAT partitions that some DOS reads (FAT12, FAT16, FAT32, with and without LBA),
// and the types of extended partitions.
bool IsFatPartitionType(unsigned type);
bool IsExtendedPartitionType(unsigned type);

}  // namespace bootdeck
