#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/dos/image/ImageEntry.h"

namespace bootdeck {

// An entry as mdir shows it, with its long name (upper case; empty when it has none), which
// is how mattrib names it.
struct MdirEntry {
  ImageEntry entry;
  QString longName;
};

// The entries of one folder from the output of "mdir -a -f FOLDER/", in the folder's own
// order, without "." and "..", read-only unknown (false). Lines that are not entries (the
// volume heading, the totals, "No files") are skipped, and so is an entry line that does not
// have the expected shape.
QList<MdirEntry> ParseMdir(const QByteArray& mdirOutput);

// Sets each entry's read-only attribute from the output of "mattrib FOLDER/*". An entry that
// mattrib did not list counts as writable.
void ApplyMattrib(QList<MdirEntry>& entries, const QByteArray& mattribOutput);

// Both at once, for a listing with its attributes.
QList<ImageEntry> ParseMtoolsListing(const QByteArray& mdirOutput, const QByteArray& mattribOutput);

// The entry of that name (any case), or nullptr.
const ImageEntry* FindEntry(const QList<MdirEntry>& entries, const QString& name);

}  // namespace bootdeck
