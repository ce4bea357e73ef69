#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <map>
#include <memory>

#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"

namespace bootdeck {

// The PC that boots DOS, as a directory laid out like a Wine prefix: dosdevices/<letter>:
// entries are the drives. A machine without drive C gets dosdevices/c: -> ../drive_c when it
// is opened, and its own drive_c always has the folders WINDOWS\SYSTEM (a drive C mapped
// elsewhere is not written to).
class Machine {
 public:
  explicit Machine(QString directory);

  // $BOOTDECK_PREFIX, else $XDG_DATA_HOME/bootdeck, else ~/.local/share/bootdeck.
  static QString DefaultDirectory();

  QString Directory() const { return directory_; }
  // Mapped drive letters in upper case, in order.
  QList<QChar> DriveLetters() const;
  // The drive of a letter (any case), or nullptr when it has no entry.
  const Drive* DriveFor(QChar letter) const;

  // The drive of a DOS path; throws DosError 68 when its letter has no entry.
  const Drive& DriveOf(const DosPath& dosPath) const;

  // Host path of a DOS path (see Drive::HostPath). Throws DosError 68 for an unmapped drive
  // and 71 for a drive whose directory cannot be reached.
  QString HostPath(const QString& dosPath) const;
  QString HostPath(const DosPath& dosPath) const;

  QString WindowsDirectory() const { return QStringLiteral("C:\\WINDOWS"); }
  QString SystemDirectory() const { return QStringLiteral("C:\\WINDOWS\\SYSTEM"); }

 private:
  void EnsureDriveC() const;
  // The dosdevices entry of a letter, empty when there is none; linkText gets its link text.
  QString DeviceEntry(QChar letter, QByteArray* linkText = nullptr) const;
  QString directory_;
  // Drives by their dosdevices entry; kept for the machine's life so that the pointers
  // DriveFor hands out stay valid when entries come and go.
  mutable std::map<QString, std::unique_ptr<HostDirectoryDrive>> drives_;
};

}  // namespace bootdeck
