// Fuzzes what Bootdeck reads from a disk image it does not control: the search for a FAT
// volume (partition table, boot sectors, VHD footer) and the parsing of mdir and mattrib
// output, whose names come from the image's directories. Input: byte 0 picks the volume
// (with bit 3 set the partition numbered 1 + its top four bits modulo 8, else the index of its
// two lowest bits) and, with bit 2 set, reads the rest as mdir output followed,
// after the first NUL, by mattrib output; otherwise the rest is the image's bytes, its size
// stretched by bytes 1 and 2 (sectors past the end read as missing), so that partitions can
// point far into it.
//
// Checked beyond the sanitizers: a volume that is found starts inside the image with a whole
// boot sector there, and no volume comes with an empty problem; every parsed entry has a name
// without a line break, and a folder entry has size 0.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/dos/image/FatVolume.h"
#include "core/dos/image/MtoolsListing.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const bootdeck::ImageVolume volume =
      data[0] & 8 ? bootdeck::ImageVolume::Partition(1 + (data[0] >> 4) % 8)
                  : bootdeck::ImageVolume::Index(data[0] % 4);
  const QByteArray rest(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
  if (data[0] & 4) {
    const qsizetype split = rest.indexOf('\0');
    const QByteArray mdir = split < 0 ? rest : rest.left(split);
    const QByteArray mattrib = split < 0 ? QByteArray() : rest.mid(split + 1);
    for (const bootdeck::ImageEntry& entry : bootdeck::ParseMtoolsListing(mdir, mattrib)) {
      Check(!entry.name.isEmpty() && !entry.name.contains(QLatin1Char('\n')), "entry name");
      Check(!entry.isDirectory || entry.size == 0, "folder size");
    }
    return 0;
  }
  const qint64 imageSize = rest.size() + (qint64(data[1]) << 16 | qint64(data[2]) << 9);
  const bootdeck::ImageBytes read = [&](qint64 offset, qint64 length) {
    Check(offset >= 0 && length >= 0 && offset <= imageSize, "read inside the image");
    if (offset >= rest.size()) return QByteArray();
    return rest.mid(offset, length);
  };
  const bootdeck::FatVolumeSearch found = bootdeck::FindFatVolume(read, imageSize, volume);
  if (found.Found()) {
    Check(found.offset + 512 <= imageSize, "boot sector inside the image");
    Check(found.problem.isEmpty(), "no problem with a volume");
  } else {
    Check(!found.problem.isEmpty(), "a reason for no volume");
  }
  return 0;
}
