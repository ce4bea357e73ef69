#include "core/machines/MachineSummary.h"

#include <QFileInfo>

#include "core/dos/Machine.h"

namespace bootdeck {

QString DriveCDescription(const QString& machineDirectory) {
  QString notReady = QStringLiteral("not ready");
  const Machine machine(machineDirectory, Machine::Setup::kNone);
  const Drive* drive = machine.DriveFor(QLatin1Char('C'));
  if (drive == nullptr || !drive->IsReady()) return notReady;
  const QFileInfo entry(machineDirectory + QStringLiteral("/dosdevices/c:"));
  if (!entry.isSymLink()) return entry.absoluteFilePath();
  // A relative link (the classic ../drive_c) is shown as the path it leads to.
  return QFileInfo(entry.symLinkTarget()).absoluteFilePath();
}

}  // namespace bootdeck
