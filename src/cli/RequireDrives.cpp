#include "cli/RequireDrives.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include "cli/UsageText.h"
#include "core/dos/DosError.h"
#include "core/dos/Machine.h"
#include "core/interfaces/Platform.h"

namespace bootdeck::cli {

namespace {

// Why a folder drive's root cannot be reached, from its dosdevices entry.
QString WhyNotReady(const QString& entry) {
  const QFileInfo info(entry);
  if (!info.isSymLink())
    return QCoreApplication::translate("RequireDrives", "%1 is no folder").arg(entry);
  const QString target = info.symLinkTarget();
  return QFileInfo::exists(target)
             ? QCoreApplication::translate("RequireDrives",
                                           "%1 links to %2, which cannot be reached")
                   .arg(entry, target)
             : QCoreApplication::translate("RequireDrives", "%1 links to %2, which does not exist")
                   .arg(entry, target);
}

}  // namespace

bool RequireDeviceFolder(const CommandContext& context) {
  const Machine& machine = context.platform.machine;
  if (machine.HasDeviceFolder()) return true;
  context.err << ProgramName() << QStringLiteral(": ")
              << QCoreApplication::translate(
                     "RequireDrives", "%1 is no machine directory: it has no dosdevices folder.")
                     .arg(machine.Directory())
              << u'\n';
  context.err.flush();
  return false;
}

bool RequireDrives(const CommandContext& context) {
  if (!RequireDeviceFolder(context)) return false;
  // Drive C holds the settings file and the live pair: without it a command would go on to
  // an empty list or to messages about file names. A machine without a drive C lists what it
  // can.
  const Machine& machine = context.platform.machine;
  const Drive* drive = machine.DriveFor(QLatin1Char('C'));
  if (drive == nullptr) return true;
  bool ready = drive->IsReady();
  // An image is read through mtools, which may be missing or unable to start (the process
  // at its limit of open files or processes): that has been told on the line before, and the
  // command ends here instead of taking an unreadable settings file for an empty one. The
  // root is listed on every kind of drive: a folder's listing is as cheap as the look.
  if (ready) {
    try {
      drive->List({});
    } catch (const DosError& error) {
      ready = error.number != DosErrorNumber::DiskNotReady;
    }
  }
  if (ready) return true;
  context.err << ProgramName() << QStringLiteral(": ")
              << QCoreApplication::translate("RequireDrives", "drive C is not ready (%1: %2)")
                     .arg(QString::number(Number(DosErrorNumber::DiskNotReady)),
                          ErrorDescription(DosErrorNumber::DiskNotReady));
  // An image has told why on the line before (its format, a damaged partition table...).
  if (dynamic_cast<const HostDirectoryDrive*>(drive) != nullptr) {
    context.err << QStringLiteral(": ")
                << WhyNotReady(machine.Directory() + QStringLiteral("/dosdevices/c:"));
  }
  context.err << QStringLiteral(".\n");
  context.err.flush();
  return false;
}

}  // namespace bootdeck::cli
