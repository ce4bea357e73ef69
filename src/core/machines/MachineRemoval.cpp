#include "core/machines/MachineRemoval.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <optional>

#include "core/dos/DosError.h"
#include "core/dos/MachineLock.h"
#include "core/machines/Launcher.h"
#include "core/machines/MachineMaker.h"
#include "core/machines/MachineRegistry.h"
#include "core/machines/OwnFiles.h"
#include "core/system/MachineConfig.h"

namespace bootdeck {

namespace {

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

bool IsLinkOrMissing(const QString& path, bool* missing) {
  struct stat st {};
  *missing = ::lstat(Native(path).constData(), &st) != 0 && errno == ENOENT;
  return !*missing && S_ISLNK(st.st_mode);
}

}  // namespace

QStringList BootdeckOwnFiles() {
  return {QStringLiteral("bootdeck.conf"), QStringLiteral("history"),
          QStringLiteral("editing"),       QStringLiteral("confirmed-editors"),
          QStringLiteral("bootdeck.lock"), QStringLiteral("settings.lock"),
          QStringLiteral("editing.lock")};
}

RemovedMachine RemoveMachine(const QString& name) {
  RemovedMachine result;
  const RegisteredMachine machine = RegisteredMachineNamed(name);
  if (machine.directory.isEmpty()) {
    result.outcome = RemovedMachine::Outcome::kNoSuchMachine;
    result.error = QCoreApplication::translate("MachineRemoval",
                                               "no machine named '%1' (bootdeck machines lists "
                                               "them)")
                       .arg(name);
    return result;
  }
  const QString directory = machine.directory;
  result.directory = directory;
  if (!machine.isLink && MachineConfig::Read(directory + QStringLiteral("/bootdeck.conf")).madeBy !=
                             QLatin1String(kMadeByValue)) {
    result.outcome = RemovedMachine::Outcome::kNotMade;
    result.error = QCoreApplication::translate("MachineRemoval",
                                               "%1 was not made by bootdeck machines add: it is "
                                               "left as it is; move it out of the machines "
                                               "folder yourself")
                       .arg(directory);
    return result;
  }

  const QString launcher = LauncherPath(name);
  if (RemoveLauncher(name)) result.removed.append(launcher);

  if (machine.isLink) {
    if (::unlink(Native(directory).constData()) != 0) {
      result.error = QCoreApplication::translate("MachineRemoval", "cannot remove the link %1: %2")
                         .arg(directory, QString::fromLocal8Bit(std::strerror(errno)));
      return result;
    }
    result.removed.append(directory);
    result.outcome = RemovedMachine::Outcome::kRemoved;
    return result;
  }

  // No Use or undo may be under way while its history goes; the lock file goes with the rest.
  std::optional<MachineLock> lock;
  try {
    lock.emplace(directory, MachineLock::Guarding::kLiveFiles);
  } catch (const DosError& error) {
    result.error =
        QCoreApplication::translate("MachineRemoval", "%1 is in use (%2): nothing more removed")
            .arg(directory, error.Description());
    return result;
  }
  bool failed = false;
  // dosdevices/: its links, never what they lead to; an entry that is a folder (a drive C
  // kept in there) stays, and so does the folder then.
  const QString devices = directory + QStringLiteral("/dosdevices");
  bool missing = false;
  if (IsLinkOrMissing(devices, &missing)) {
    if (::unlink(Native(devices).constData()) == 0) result.removed.append(devices);
  } else if (!missing) {
    const QDir folder(devices);
    for (const QString& entry :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      const QString path = folder.filePath(entry);
      bool gone = false;
      if (IsLinkOrMissing(path, &gone)) {
        if (::unlink(Native(path).constData()) != 0) {
          result.kept.append(path);
          failed = true;
        }
      } else if (!gone) {
        result.kept.append(path);
      }
    }
    if (::rmdir(Native(devices).constData()) == 0) result.removed.append(devices);
  }
  for (const QString& own : BootdeckOwnFiles()) {
    const QString path = directory + u'/' + own;
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0) continue;
    if (RemoveOwnTree(path)) {
      result.removed.append(path);
    } else {
      result.kept.append(path);
      failed = true;
    }
  }
  lock.reset();
  if (::rmdir(Native(directory).constData()) == 0) {
    result.removed.append(directory);
    result.outcome = RemovedMachine::Outcome::kRemoved;
    return result;
  }
  // What is left is not Bootdeck's to delete (a drive_c folder, the user's own files).
  const QDir rest(directory);
  for (const QString& entry :
       rest.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    const QString path = rest.filePath(entry);
    if (!result.kept.contains(path) && path != devices) result.kept.append(path);
  }
  if (failed) {
    result.error = QCoreApplication::translate("MachineRemoval",
                                               "some of Bootdeck's files in %1 cannot be removed")
                       .arg(directory);
    return result;
  }
  result.outcome = RemovedMachine::Outcome::kRemoved;
  return result;
}

}  // namespace bootdeck
