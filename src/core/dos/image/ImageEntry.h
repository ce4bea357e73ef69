#pragma once

#include <QDateTime>
#include <QString>

namespace bootdeck {

// One entry of a folder inside a disk image, by its plain 8.3 name in upper case.
struct ImageEntry {
  QString name;
  bool isDirectory = false;
  qint64 size = 0;
  // Local time as stored, to the minute (mdir shows no seconds); invalid for a date that no
  // calendar has.
  QDateTime modified;
  // The FAT read-only attribute.
  bool readOnly = false;
};

}  // namespace bootdeck
