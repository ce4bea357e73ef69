#pragma once

#include <QByteArray>
#include <QList>

#include "core/dos/image/ImageEntry.h"

namespace bootdeck {

// The entries of one folder from the output of "mdir -a FOLDER/" and of "mattrib FOLDER/*",
// in the folder's own order, without "." and "..". Lines that are not entries (the volume
// heading, the totals, "No files") are skipped, and so is an entry line that does not have
// the expected shape. An entry that mattrib did not list counts as writable.
QList<ImageEntry> ParseMtoolsListing(const QByteArray& mdirOutput, const QByteArray& mattribOutput);

}  // namespace bootdeck
