#include "core/system/HostSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"
#include "core/dos/Environment.h"
#include "core/dos/Process.h"
#include "core/editor/EditorCommand.h"
#include "core/editor/HostCommands.h"

namespace bootdeck {

namespace {

// How long the restart command may take to refuse before the program ends without it.
constexpr int kRefusalWindowMs = 2000;
constexpr DosVersion kDefaultDosVersion{6, 22};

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
    if (folder == u'~' || folder.startsWith(QStringLiteral("~/"))) {
      folders.append(environment::HomeFolder() + folder.mid(1));
    } else {
      folders.append(QDir(machine.Directory()).absoluteFilePath(folder));
    }
  }
  machine.SetLinkFolders(folders);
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
  const QStringList strings = environment::Strings();
  if (index <= strings.size()) return strings.at(index - 1);
  // Os= of bootdeck.conf stands where a DOS would have set OS=, after the real strings.
  const bool hasOs = std::any_of(strings.begin(), strings.end(), [](const QString& entry) {
    return entry.startsWith(QLatin1String("OS="));
  });
  if (index == strings.size() + 1 && !hasOs && config_.os) {
    return QStringLiteral("OS=") + DosKindName(*config_.os);
  }
  return {};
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
  const QString fromEnvironment = environment::RestartCommand();
  return fromEnvironment.isEmpty() ? config_.restart : fromEnvironment;
}

bool HostSystem::RequestRestart() {
  const QString command = RestartCommand();
  if (command.isEmpty()) return false;  // nothing to restart with: the program stays open
  // A command that refuses (a busy emulator, a failed check) does so at once; one that
  // starts an emulator and waits for it goes on without the program, which ends. The shell
  // has a session of its own, so that it outlives the program.
  Process shell(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
  shell.SetOwnSession(true);
  shell.SetTimeLimit(kRefusalWindowMs, Process::AtTimeLimit::kLeaveRunning);
  const ProcessResult result = shell.Run();
  return result.running || result.Succeeded();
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
