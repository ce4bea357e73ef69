#include "core/machines/MachineMaker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosError.h"
#include "core/dos/DosFiles.h"
#include "core/dos/Machine.h"
#include "core/editor/HostCommands.h"
#include "core/emulators/EmulatorFiles.h"
#include "core/emulators/EmulatorLaunch.h"
#include "core/interfaces/Platform.h"
#include "core/machines/Launcher.h"
#include "core/machines/MachineRegistry.h"
#include "core/machines/MachineSummary.h"
#include "core/machines/OwnFiles.h"
#include "core/profile/PrivateProfile.h"
#include "core/settings/ProfileStore.h"
#include "core/settings/SettingsKeys.h"
#include "core/system/HostSystem.h"
#include "core/system/MachineConfig.h"
#include "core/use/BackupPreset.h"

namespace bootdeck {

namespace {

// A machine being put together beside its place: ".NAME.adding-XXXXXX", a name no
// registration can have, so that the list never shows it.
const QString kAddingInfix = QStringLiteral(".adding-");
// A leftover of an add that a crash ended; a younger one may be an add at work right now.
constexpr qint64 kLeftoverSeconds = qint64{10} * 60;

QString Absolute(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

QString HostError(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

bool SyncFolder(const QString& path) {
  const int fd = ::open(Native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// A value bootdeck.conf can hold: one line.
bool FitsOneLine(const QString& value) {
  return !value.contains(u'\n') && !value.contains(u'\r');
}

QString EmulatorTitle(Emulator emulator) {
  switch (emulator) {
    case Emulator::kDosbox:
      return QStringLiteral("DOSBox");
    case Emulator::kDosboxX:
      return QStringLiteral("DOSBox-X");
    case Emulator::kDosboxStaging:
      return QStringLiteral("dosbox-staging");
    case Emulator::k86Box:
      return QStringLiteral("86Box");
    case Emulator::kPcem:
      return QStringLiteral("PCem");
    case Emulator::kQemu:
      return QStringLiteral("QEMU");
  }
  return {};
}

// What FROM turned out to be.
struct Found {
  // An existing machine directory: registered by a link to it.
  QString machineDirectory;
  std::optional<Emulator> emulator;
  QString emulatorConfig;
  QList<EmulatorDisk> disks;
};

// Removes the leftovers of adds that ended in a crash.
void RemoveLeftovers(const QString& folder) {
  const QDir dir(folder);
  const qint64 old = QDateTime::currentSecsSinceEpoch() - kLeftoverSeconds;
  for (const QString& name :
       dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (!name.startsWith(u'.') || !name.contains(kAddingInfix)) continue;
    struct stat st {};
    const QString path = dir.filePath(name);
    if (::lstat(Native(path).constData(), &st) != 0) continue;
    if (st.st_mtime > old) continue;
    RemoveOwnTree(path);
  }
}

QByteArray ConfigText(const MachineRequest& request, const Found& found) {
  QString text = QStringLiteral(
                     "; Written by bootdeck machines add. bootdeck machines remove deletes what "
                     "add made\n; only in a directory marked MadeBy= as here.\n[Machine]\nName=") +
                 request.name + u'\n' + QLatin1String(kMadeByKey) + u'=' +
                 QLatin1String(kMadeByValue) + u'\n';
  const auto key = [&text](const char* name, const QString& value) {
    if (!value.isEmpty()) text += QLatin1String(name) + u'=' + value + u'\n';
  };
  if (found.emulator) key("Emulator", EmulatorKey(*found.emulator));
  key("EmulatorConfig", found.emulatorConfig);
  key("EmulatorProgram", request.emulatorProgram);
  key("Restart", request.restart);
  key("DosVersion", request.dosVersion);
  if (request.os) key("Os", DosKindName(*request.os));
  return text.toUtf8();
}

// Puts the new machine directory together at path: bootdeck.conf and the dosdevices links.
// Throws DosError.
void MakeDirectory(const QString& path, const MachineRequest& request, const Found& found) {
  const QString devices = path + QStringLiteral("/dosdevices");
  if (::mkdir(Native(devices).constData(), 0777) != 0) {
    throw DosError(DosErrorNumber::PathFileAccessError, devices, errno);
  }
  for (const EmulatorDisk& disk : found.disks) {
    const QString entry = devices + u'/' + disk.letter.toLower() + u':';
    if (::symlink(Native(disk.hostPath).constData(), Native(entry).constData()) != 0) {
      throw DosError(DosErrorNumber::PathFileAccessError, entry, errno);
    }
  }
  AtomicReplace config(path + QStringLiteral("/bootdeck.conf"));
  config.Write(ConfigText(request, found));
  config.Complete();
  config.Commit();
  if (!SyncFolder(devices)) throw DosError(DosErrorNumber::DeviceIoError, devices, errno);
  if (!SyncFolder(path)) throw DosError(DosErrorNumber::DeviceIoError, path, errno);
}

// Renames the made entry into its place, never over anything there; errno on failure.
int RenameIntoPlace(const QString& made, const QString& place) {
  if (::renameat2(AT_FDCWD, Native(made).constData(), AT_FDCWD, Native(place).constData(),
                  RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without RENAME_NOREPLACE: a rename still never replaces a folder that
  // holds anything, and the look just before leaves only a race with another add.
  if (QFileInfo(place).exists() || QFileInfo(place).isSymLink()) return EEXIST;
  return ::rename(Native(made).constData(), Native(place).constData()) == 0 ? 0 : errno;
}

QString Exists(const QString& name) {
  return QCoreApplication::translate("MachineMaker",
                                     "a machine named '%1' exists already (bootdeck machines "
                                     "lists them)")
      .arg(name);
}

QString DoesNotExist(const QString& path) {
  return QCoreApplication::translate("MachineMaker", "%1 does not exist").arg(path);
}

QString NoDriveC() {
  return QCoreApplication::translate("MachineMaker", "drive C was not found");
}

QString DiskLine(const EmulatorDisk& disk, const Machine& machine) {
  QString line = QString(disk.letter) + QStringLiteral(": ") + disk.hostPath;
  const Drive* drive = machine.DriveFor(disk.letter);
  // An image that cannot be read yet is linked all the same; the image has said why on the
  // standard error.
  if (drive == nullptr || !drive->IsReady()) {
    line += QCoreApplication::translate("MachineMaker", " (not ready)");
  }
  return line;
}

// The first start, as the window's makes it: the backup preset of the live pair.
void FirstStart(const Machine& machine, UserInterface& ui, MadeMachine& made) {
  const DosFiles files(machine);
  const PrivateProfile profile(machine);
  HostSystem system(machine);
  const Platform platform{machine, files, profile, ui, system};
  ProfileStore store(profile);
  store.SetProfileFile(settings::kFileName);
  if (!BackupPresetWanted(store, settings::kBackupPreset)) {
    made.found.append(QCoreApplication::translate(
        "MachineMaker", "preset 1 is stored already: no backup preset made"));
    return;
  }
  const std::optional<settings::StoredPreset> backup =
      StoreBackupPreset(platform, store, settings::kBackupPreset);
  if (backup) {
    made.found.append(
        QCoreApplication::translate("MachineMaker",
                                    "preset 1: %1 (the live pair, copied to %2 and %3)")
            .arg(settings::LabelAsShown(backup->label), backup->autoexec, backup->config));
  } else {
    made.notFound.append(
        QCoreApplication::translate("MachineMaker",
                                    "no backup preset: drive C lacks a start-up file or cannot "
                                    "be written (the window's first start tries again)"));
  }
}

// What restarts the machine without a Restart=: the emulator's own command line, once its
// program is there.
void TellRestart(const Found& found, const QString& givenProgram, MadeMachine& made) {
  const std::optional<EmulatorLaunch> launch =
      found.emulator ? BuiltInLaunch(*found.emulator, found.emulatorConfig, givenProgram)
                     : std::nullopt;
  if (!launch) {
    made.notFound.append(
        QCoreApplication::translate("MachineMaker", "no restart command: give one with --restart"));
    return;
  }
  QString program = launch->program;
  if (program.isEmpty()) {
    for (const QString& name : EmulatorPrograms(*found.emulator)) {
      if (!FindProgram(name).isEmpty()) {
        program = name;
        break;
      }
    }
  }
  if (program.isEmpty()) {
    made.notFound.append(
        QCoreApplication::translate("MachineMaker",
                                    "%1 on PATH: nothing restarts until it is there, or give the "
                                    "program with --emulator")
            .arg(EmulatorPrograms(*found.emulator)
                     .join(QCoreApplication::translate("MachineMaker", " or "))));
    return;
  }
  made.found.append(QCoreApplication::translate("MachineMaker", "restart: %1")
                        .arg(QStringList(QStringList{program} + launch->arguments).join(u' ')));
}

}  // namespace

MadeMachine AddMachine(const MachineRequest& request, UserInterface& ui) {
  MadeMachine made;
  const auto refuse = [&made](MadeMachine::Outcome outcome, const QString& why) {
    made.outcome = outcome;
    made.error = why;
    return made;
  };
  if (!IsMachineName(request.name)) {
    return refuse(MadeMachine::Outcome::kRefused,
                  QCoreApplication::translate("MachineMaker",
                                              "'%1' is no machine name: 1 to 32 letters, digits, "
                                              "\"-\", \"_\" or \".\", not beginning with \".\"")
                      .arg(request.name));
  }
  const QString folder = MachinesFolder();
  const QString place = folder + u'/' + request.name;
  const QFileInfo existing(place);
  if (existing.exists() || existing.isSymLink()) {
    return refuse(MadeMachine::Outcome::kRefused, Exists(request.name));
  }
  for (const QString& value : {request.from, request.restart, request.emulatorProgram}) {
    if (!FitsOneLine(value)) {
      return refuse(MadeMachine::Outcome::kRefused,
                    QCoreApplication::translate(
                        "MachineMaker", "bootdeck.conf cannot hold a value of several lines"));
    }
  }

  Found found;
  const QString from = Absolute(request.from);
  const QFileInfo fromInfo(from);
  if (!fromInfo.exists()) {
    made.notFound.append(DoesNotExist(from));
    return refuse(MadeMachine::Outcome::kNoDriveC, NoDriveC());
  }
  if (fromInfo.isDir() && QFileInfo(from + QStringLiteral("/dosdevices")).isDir()) {
    // Its own bootdeck.conf is the user's: nothing of it is written here.
    if (!request.restart.isEmpty() || !request.dosVersion.isEmpty() || request.os ||
        !request.emulatorProgram.isEmpty()) {
      return refuse(
          MadeMachine::Outcome::kRefused,
          QCoreApplication::translate("MachineMaker",
                                      "%1 is a machine directory: set its restart, DOS and "
                                      "emulator in its own bootdeck.conf")
              .arg(from));
    }
    found.machineDirectory = from;
    made.found.append(
        QCoreApplication::translate("MachineMaker",
                                    "machine directory: %1 (registered in place, its history kept)")
            .arg(from));
  } else if (const std::optional<EmulatorMachine> emulator = ReadEmulatorMachine(from)) {
    found.emulator = emulator->emulator;
    found.emulatorConfig = emulator->configFile;
    made.found.append(QCoreApplication::translate("MachineMaker", "%1 machine: %2")
                          .arg(EmulatorTitle(emulator->emulator), emulator->configFile));
    if (emulator->globalConfig) {
      made.warnings.append(
          QCoreApplication::translate("MachineMaker",
                                      "%1 is the emulator's own configuration, which it reads "
                                      "without -conf: a change to it changes every game")
              .arg(emulator->configFile));
    }
    if (emulator->bootsImage) {
      made.found.append(QCoreApplication::translate(
          "MachineMaker", "its [autoexec] boots DOS from the image: drive C is that image"));
    }
    made.notFound.append(emulator->notFound);
    for (const EmulatorDisk& disk : emulator->disks) {
      const QFileInfo diskInfo(disk.hostPath);
      if (!diskInfo.exists()) {
        const QString missing = DoesNotExist(disk.hostPath);
        if (!made.notFound.join(u'\n').contains(disk.hostPath)) made.notFound.append(missing);
        continue;
      }
      found.disks.append({disk.letter, Absolute(disk.hostPath)});
    }
  } else if (fromInfo.isDir() || fromInfo.isFile()) {
    found.disks.append({QLatin1Char('C'), from});
  } else {
    made.notFound.append(
        QCoreApplication::translate("MachineMaker", "%1 is neither a folder nor a file").arg(from));
  }
  const bool hasDriveC =
      !found.machineDirectory.isEmpty() ||
      std::any_of(found.disks.cbegin(), found.disks.cend(),
                  [](const EmulatorDisk& disk) { return disk.letter == QLatin1Char('C'); });
  if (!hasDriveC) {
    if (found.emulator) {
      made.notFound.append(QCoreApplication::translate("MachineMaker", "no hard disk for drive C"));
    }
    return refuse(MadeMachine::Outcome::kNoDriveC, NoDriveC());
  }

  if (!QDir().mkpath(folder)) {
    return refuse(
        MadeMachine::Outcome::kFailed,
        QCoreApplication::translate("MachineMaker", "cannot make the folder %1").arg(folder));
  }
  RemoveLeftovers(folder);
  QString building;
  const auto fail = [&](const QString& why) {
    if (!building.isEmpty()) RemoveOwnTree(building);
    return refuse(MadeMachine::Outcome::kFailed, why);
  };
  if (!found.machineDirectory.isEmpty()) {
    building = folder + QStringLiteral("/.") + request.name + kAddingInfix +
               QString::number(QRandomGenerator::global()->generate(), 16);
    if (::symlink(Native(found.machineDirectory).constData(), Native(building).constData()) != 0) {
      const int error = errno;
      building.clear();
      return fail(QCoreApplication::translate("MachineMaker", "cannot link %1: %2")
                      .arg(place, HostError(error)));
    }
  } else {
    QByteArray pattern = Native(folder + QStringLiteral("/.") + request.name + kAddingInfix +
                                QStringLiteral("XXXXXX"));
    if (::mkdtemp(pattern.data()) == nullptr) {
      return fail(QCoreApplication::translate("MachineMaker", "cannot make a folder in %1: %2")
                      .arg(folder, HostError(errno)));
    }
    building = QFile::decodeName(pattern);
    // mkdtemp makes it for its owner alone; a machine directory is as any other folder.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(pattern.constData(), 0777 & ~mask);
    try {
      MakeDirectory(building, request, found);
    } catch (const DosError& error) {
      return fail(
          QCoreApplication::translate("MachineMaker", "cannot write the new machine: %1")
              .arg(error.Description() +
                   (error.HostDetails().isEmpty() ? QString() : u' ' + error.HostDetails())));
    }
  }
  if (const int error = RenameIntoPlace(building, place); error != 0) {
    return fail(error == EEXIST || error == ENOTEMPTY
                    ? Exists(request.name)
                    : QCoreApplication::translate("MachineMaker",
                                                  "cannot rename the new machine into %1: %2")
                          .arg(place, HostError(error)));
  }
  building.clear();
  SyncFolder(folder);
  made.directory = place;
  made.outcome = MadeMachine::Outcome::kMade;

  // A command makes no drive C in a directory of the user's; the window's first start does.
  const bool hasOwnDriveC = !found.machineDirectory.isEmpty() &&
                            Machine(place, Machine::Setup::kNone).DriveFor(u'C') != nullptr;
  const Machine machine(place, found.machineDirectory.isEmpty() || hasOwnDriveC
                                   ? Machine::Setup::kFirstStart
                                   : Machine::Setup::kNone);
  for (const EmulatorDisk& disk : found.disks) made.found.append(DiskLine(disk, machine));
  if (hasOwnDriveC) made.found.append(QStringLiteral("C: ") + DriveCDescription(place));
  const auto option = [&made](const char* key, const QString& value) {
    if (!value.isEmpty()) made.found.append(QLatin1String(key) + u'=' + value);
  };
  option("Restart", request.restart);
  option("DosVersion", request.dosVersion);
  if (request.os) option("Os", DosKindName(*request.os));
  option("EmulatorProgram", request.emulatorProgram);
  if (request.restart.isEmpty() && found.machineDirectory.isEmpty()) {
    TellRestart(found, request.emulatorProgram, made);
  }

  const Drive* driveC = machine.DriveFor(u'C');
  if (driveC == nullptr) {
    made.notFound.append(
        QCoreApplication::translate("MachineMaker",
                                    "%1 has no drive C (dosdevices/c:) yet: no backup preset")
            .arg(found.machineDirectory));
  } else if (!driveC->IsReady()) {
    made.notFound.append(
        QCoreApplication::translate("MachineMaker", "no backup preset: drive C is not ready"));
  } else {
    FirstStart(machine, ui, made);
  }
  if (request.launcher) {
    try {
      made.found.append(QCoreApplication::translate("MachineMaker", "launcher: %1")
                            .arg(WriteLauncher(request.name)));
    } catch (const DosError& error) {
      made.warnings.append(
          QCoreApplication::translate("MachineMaker", "the launcher cannot be written: %1")
              .arg(error.Description() + u' ' + error.HostDetails()));
    }
  }
  return made;
}

}  // namespace bootdeck
