#include "core/system/HostSystem.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"
#include "core/dos/Environment.h"
#include "core/dos/Process.h"
#include "core/editor/EditorCommand.h"
#include "core/editor/HostCommands.h"
#include "core/system/DosDetection.h"
#include "core/system/EmulatorLayers.h"

namespace bootdeck {

namespace {

// How long the restart command may take to refuse before the program ends without it.
constexpr int kRefusalWindowMs = 2000;
constexpr DosVersion kDefaultDosVersion{6, 22};
// How often a wait for an emulator that a wrapper started looks again.
constexpr int kLookAgainMs = 200;

// Qt's long time format may name the time zone ("t"); the General Date never shows one.
QString WithoutTimeZone(const QString& format) {
  QString result;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    result += c;
  }
  return result.simplified();
}

}  // namespace

HostSystem::HostSystem(const Machine& machine)
    : machine_(machine), config_(MachineConfig::Read(machine.ConfigFile())) {
  QStringList folders;
  for (const QString& folder : config_.allowLinksTo) {
    folders.append(MachineHostPath(folder, machine.Directory()));
  }
  machine.SetLinkFolders(folders);
  // The letters of the disks' partitions are those this DOS gives them.
  machine.SetDos({DetectOperatingSystem(*this).kind, ReportedDosVersion()});
}

DosVersion HostSystem::ReportedDosVersion() {
  // The environment wins where it names a version; bootdeck.conf's is valid when present.
  std::optional<DosVersion> version = ParseDosVersion(environment::DosVersion());
  if (!version) version = ParseDosVersion(config_.dosVersion);
  return version.value_or(kDefaultDosVersion);
}

bool HostSystem::DosVersionIsSet() {
  return ParseDosVersion(environment::DosVersion()).has_value() ||
         ParseDosVersion(config_.dosVersion).has_value();
}

QString HostSystem::EnvironmentString(int index) {
  if (index < 1) return {};
  const qsizetype count = environment::StringCount();
  if (index <= count) return environment::StringAt(index - 1);
  if (index != count + 1 || !config_.os) return {};
  // Os= of bootdeck.conf stands where a DOS would have set OS=, after the real strings.
  const QStringList strings = environment::Strings();
  const bool hasOs = std::any_of(strings.begin(), strings.end(), [](const QString& entry) {
    return entry.startsWith(QLatin1String("OS="));
  });
  return hasOs ? QString() : QStringLiteral("OS=") + DosKindName(*config_.os);
}

QDateTime HostSystem::Now() {
  return QDateTime::currentDateTime();
}

QString HostSystem::GeneralDate(const QDateTime& when) {
  const QLocale locale = QLocale::system();
  return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
         locale.toString(when.time(), WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString HostSystem::RestartCommand() const {
  return MachineRestartCommand(config_);
}

QString HostSystem::EmulatorConfigPath() const {
  if (config_.emulatorConfig.isEmpty()) return {};
  return MachineHostPath(config_.emulatorConfig, machine_.Directory());
}

QString HostSystem::EmulatorName() const {
  return config_.emulator ? EmulatorPrograms(*config_.emulator).value(0) : QString();
}

std::optional<EmulatorLaunch> HostSystem::EmulatorCommand() const {
  if (!config_.emulator || !RestartCommand().isEmpty()) return std::nullopt;
  std::optional<EmulatorLaunch> launch = BuiltInLaunch(*config_.emulator, EmulatorConfigPath(), {});
  if (!launch) return std::nullopt;
  const QString& given = config_.emulatorProgram;
  if (!given.isEmpty()) {
    // A path as the other paths of bootdeck.conf are read, a bare name on PATH.
    launch->program =
        FindProgram(given.contains(u'/') ? MachineHostPath(given, machine_.Directory()) : given);
  } else {
    for (const QString& name : EmulatorPrograms(*config_.emulator)) {
      launch->program = FindProgram(name);
      if (!launch->program.isEmpty()) break;
    }
  }
  return launch;
}

std::optional<RunningEmulator> HostSystem::EmulatorWatch() const {
  if (!config_.emulator) return std::nullopt;
  const QString configuration = EmulatorConfigPath();
  QStringList files;
  if (const std::optional<EmulatorLaunch> launch =
          BuiltInLaunch(*config_.emulator, configuration, {})) {
    files = launch->files;
  } else if (!configuration.isEmpty()) {
    files.append(configuration);
  }
  // A disk image the machine's drives are: whatever runs on it has the disk.
  const QDir devices(machine_.Directory() + QStringLiteral("/dosdevices"));
  for (const QFileInfo& entry : devices.entryInfoList(QDir::Files | QDir::System)) {
    if (entry.isFile()) files.append(entry.canonicalFilePath());
  }
  return RunningEmulator(RunningProgramNames(*config_.emulator, config_.emulatorProgram), files);
}

bool HostSystem::MachineRunning() {
  const std::optional<RunningEmulator> watch = EmulatorWatch();
  return watch && watch->Running();
}

bool HostSystem::RefusedAsRunning() {
  const std::optional<RunningEmulator> watch = EmulatorWatch();
  if (!watch) return false;
  const QList<pid_t> running = watch->Processes();
  if (running.isEmpty()) return false;
  refusal_ = QCoreApplication::translate("HostSystem",
                                         "%1 runs this machine already (process %2): it is not "
                                         "started a second time. The new start-up files count "
                                         "at its next boot.")
                 .arg(EmulatorName(), QString::number(running.first()));
  return true;
}

bool HostSystem::CanLaunch(const EmulatorLaunch& launch) {
  if (launch.program.isEmpty()) {
    refusal_ = QCoreApplication::translate("HostSystem",
                                           "%1 is not found on PATH. Name its program with "
                                           "EmulatorProgram= under [Machine] in %2.")
                   .arg(EmulatorName(), machine_.ConfigFile());
    return false;
  }
  const QString configuration = EmulatorConfigPath();
  if (!QFileInfo::exists(configuration)) {
    refusal_ = QCoreApplication::translate(
                   "HostSystem", "The emulator's file %1 (EmulatorConfig= in %2) does not exist.")
                   .arg(configuration, machine_.ConfigFile());
    return false;
  }
  return true;
}

bool HostSystem::RequestRestart() {
  refusal_.clear();
  const QString command = RestartCommand();
  if (command.isEmpty()) {
    const std::optional<EmulatorLaunch> launch = EmulatorCommand();
    if (!launch) return false;  // nothing to restart with: the program stays open
    if (!CanLaunch(*launch) || RefusedAsRunning()) return false;
    // The emulator opens the machine's disk only once this process has let go of it: its
    // settings write at the end, an image view's daemon. Then it looks again, as another
    // start may have come in between.
    Process emulator(launch->program, launch->arguments);
    emulator.SetWorkingFolder(launch->workingFolder);
    emulator.SetSilent(true);
    QList<pid_t> awaited = Process::AwaitedAtEnd();
    awaited.prepend(::getpid());
    // The image views' daemons flush QEMU's caches into the image as they end.
    for (const qint64 pid : machine_.Views().ServerPids()) awaited.append(static_cast<pid_t>(pid));
    emulator.SetStartAfterEndOf(awaited);
    if (const std::optional<RunningEmulator> watch = EmulatorWatch()) {
      const auto copy = std::make_shared<const RunningEmulator>(*watch);
      emulator.SetStartCondition([copy] { return !copy->Running(); });
    }
    const int error = emulator.StartDetached();
    if (error == 0) return true;
    refusal_ = QCoreApplication::translate("HostSystem", "%1 cannot be started: %2")
                   .arg(EmulatorName(), QString::fromLocal8Bit(std::strerror(error)));
    return false;
  }
  // A command that refuses (a busy emulator, a failed check) does so at once; one that
  // starts an emulator and waits for it goes on without the program, which ends. The shell
  // has a session of its own, so that it outlives the program.
  Process shell(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
  shell.SetOwnSession(true);
  shell.SetTimeLimit(kRefusalWindowMs, Process::AtTimeLimit::kLeaveRunning);
  const ProcessResult result = shell.Run();
  return result.running || result.Succeeded();
}

std::optional<int> HostSystem::RunMachine(const std::function<bool()>& endRequested,
                                          const std::function<void(qint64 pid)>& started) {
  refusal_.clear();
  if (RefusedAsRunning()) return std::nullopt;
  const QString command = RestartCommand();
  std::optional<Process> machine;
  if (command.isEmpty()) {
    const std::optional<EmulatorLaunch> launch = EmulatorCommand();
    if (!launch || !CanLaunch(*launch)) return std::nullopt;
    machine.emplace(launch->program, launch->arguments);
    machine->SetWorkingFolder(launch->workingFolder);
  } else {
    machine.emplace(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), command});
  }
  machine->SetEndWhen(endRequested);
  machine->SetOnStarted([&started](pid_t pid) { started(pid); });
  const ProcessResult result = machine->Run();
  if (!result.started) {
    refusal_ = QCoreApplication::translate("HostSystem", "The machine cannot be started: %1")
                   .arg(result.StartError());
    return std::nullopt;
  }
  // A wrapper (a launcher script, a sandbox) may have started the emulator and returned: its
  // copy counts as long as it runs.
  if (const std::optional<RunningEmulator> watch = EmulatorWatch()) {
    bool asked = false;
    for (QList<pid_t> running = watch->Processes(); !running.isEmpty();
         running = watch->Processes()) {
      if (!asked && endRequested()) {
        for (const pid_t pid : running) ::kill(pid, SIGTERM);
        asked = true;
      }
      QThread::msleep(kLookAgainMs);
    }
  }
  return result.exitCode;
}

void HostSystem::StartProgram(const QString& command, const QStringList& dosPathArguments) {
  // An editor command that cannot even be split names no program that can be located.
  const std::optional<QStringList> words = SplitCommand(command);
  if (!words || words->isEmpty()) throw DosError{DosErrorNumber::FileNotFound};
  const std::optional<Editor> editor = FindEditor(*words, &machine_);
  if (!editor) throw DosError{DosErrorNumber::FileNotFound};

  QStringList files;
  for (const QString& dosPath : dosPathArguments) {
    const DosPath path = DosPath::Parse(dosPath);
    if (const std::optional<QString> file = machine_.DriveOf(path).HostFileFor(path.components)) {
      files.append(*file);
      continue;
    }
    if (!copies_) {
      copies_ = std::make_unique<EditedCopies>(machine_);
      copies_->SetFailureHandler(onEditFailure_);
    }
    files.append(copies_->BringOut(dosPath));
  }
  const QList<EditorLaunch> launches = editor->Launches(files);
  if (launches.isEmpty()) throw DosError{DosErrorNumber::FileNotFound};

  // No shell and no xdg-open (which may run a .BAT file): each argument reaches the program
  // as one word, whatever characters it holds, and a program that fails to start is reported.
  for (const EditorLaunch& launch : launches) {
    Process program(launch.program, launch.arguments);
    program.SetWorkingFolder(launch.workingDirectory);
    const int error = program.StartDetached();
    if (error == ENOENT || error == ENOTDIR) throw DosError{DosErrorNumber::FileNotFound};
    if (error != 0) throw DosError{DosErrorNumber::PathFileAccessError};
  }
}

void HostSystem::SetEditFailureHandler(EditFailureHandler handler) {
  onEditFailure_ = std::move(handler);
  if (copies_) copies_->SetFailureHandler(onEditFailure_);
}

void HostSystem::WriteBackEdits() {
  if (copies_) copies_->Look();
}

void HostSystem::WriteBackEditsAtClose() {
  if (copies_) copies_->Look(EditedCopies::Failed::kTryAgain);
}

void HostSystem::CleanEditedCopies() {
  if (!editingClaim_) editingClaim_ = std::make_unique<EditingFolderClaim>(machine_);
}

}  // namespace bootdeck
