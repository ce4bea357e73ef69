#include "core/machines/MachineSummary.h"

#include <QFileInfo>

#include "core/dos/Machine.h"
#include "core/system/MachineConfig.h"

namespace bootdeck {

QString DriveCDescription(const QString& machineDirectory) {
  QString emulatorDriveC = EmulatorDriveC(machineDirectory);
  const Machine machine(machineDirectory, Machine::Setup::kNone, emulatorDriveC);
  const Drive* drive = machine.DriveFor(QLatin1Char('C'));
  if (drive == nullptr || !drive->IsReady()) return kDriveCNotReady;
  const QFileInfo entry(machineDirectory + QStringLiteral("/dosdevices/c:"));
  if (!entry.exists() && !entry.isSymLink() && !emulatorDriveC.isEmpty()) return emulatorDriveC;
  if (!entry.isSymLink()) return entry.absoluteFilePath();
  // A relative link (the classic ../drive_c) is shown as the path it leads to.
  return QFileInfo(entry.symLinkTarget()).absoluteFilePath();
}

}  // namespace bootdeck
