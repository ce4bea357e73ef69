#include "cli/MachinesCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "cli/AskingPlatform.h"
#include "cli/TerminalUserInterface.h"
#include "cli/UsageText.h"
#include "core/dos/Machine.h"
#include "core/interfaces/Platform.h"
#include "core/machines/MachineMaker.h"
#include "core/machines/MachineRegistry.h"
#include "core/machines/MachineRemoval.h"
#include "core/machines/MachineSummary.h"
#include "core/system/DosDetection.h"
#include "core/system/HostSystem.h"
#include "core/system/MachineConfig.h"

namespace bootdeck::cli {

namespace {

const QString kList = QStringLiteral("list");
const QString kAdd = QStringLiteral("add");
const QString kRemove = QStringLiteral("remove");

const QString kJson = QStringLiteral("json");
const QString kYes = QStringLiteral("yes");
const QString kRestart = QStringLiteral("restart");
const QString kDos = QStringLiteral("dos");
const QString kOs = QStringLiteral("os");
const QString kEmulator = QStringLiteral("emulator");
const QString kNoLauncher = QStringLiteral("no-launcher");

// The options each action takes; the others are refused for it.
QStringList OptionsOf(const QString& action) {
  if (action == kList) return {kJson};
  if (action == kAdd) return {kRestart, kDos, kOs, kEmulator, kNoLauncher};
  return {kYes};
}

// What a registered machine is, as the list shows it.
struct Summary {
  QString name;
  QString directory;
  QString driveC;
  QString dos;
  QString emulator;
  bool restart = false;
};

Summary Summarise(const RegisteredMachine& registered) {
  Summary summary;
  summary.name = registered.name;
  summary.directory =
      registered.isLink ? QFileInfo(registered.directory).symLinkTarget() : registered.directory;
  summary.driveC = DriveCDescription(registered.directory);
  const Machine machine(registered.directory, Machine::Setup::kNone,
                        EmulatorDriveC(registered.directory));
  HostSystem system(machine);
  const DosInfo dos = DetectOperatingSystem(system);
  // MS-DOS says its version to the hundredth; the others by the major one they report.
  const bool whole = dos.kind == DosKind::kMsdos || system.DosVersionIsSet();
  summary.dos = dos.OsName() + u' ' +
                (whole ? system.ReportedDosVersion().Text() : QString::number(dos.dosVersion));
  const MachineConfig config = MachineConfig::Read(machine.ConfigFile());
  if (config.emulator) summary.emulator = EmulatorKey(*config.emulator);
  summary.restart = system.HasRestartCommand();
  return summary;
}

}  // namespace

MachinesCommand::MachinesCommand() {
  name = QStringLiteral("machines");
  description = QCoreApplication::translate(
      "MachinesCommand",
      "The registered machines (opened with --machine NAME). \"machines\" or \"machines list\" "
      "lists them, one a line: name, drive C (the folder or image it leads to, or \"not "
      "ready\"), the DOS, the emulator and whether a restart command is set, tab-separated. "
      "\"machines add NAME FROM\" makes one from FROM: an existing machine directory (linked "
      "in place), an 86Box machine's folder or 86box.cfg, a PCem .cfg, a DOSBox configuration "
      "file, or a disk image or folder that is drive C; it writes the machine's bootdeck.conf "
      "and drive links, makes its backup preset and its launcher, says what it found and "
      "ends with 1 when it found no drive C. \"machines remove NAME\" asks, then removes the "
      "registration, the launcher and, in a directory that add made, Bootdeck's own files; "
      "drives, images and the emulator's files are never touched.");
  options = {
      QCommandLineOption(kJson, QCoreApplication::translate(
                                    "MachinesCommand",
                                    "list: print one JSON array of objects with name, directory, "
                                    "drive_c, dos, emulator and restart instead.")),
      QCommandLineOption(kRestart,
                         QCoreApplication::translate("MachinesCommand",
                                                     "add: the restart command (Restart=), over "
                                                     "what the emulator's file gives."),
                         QStringLiteral("CMD")),
      QCommandLineOption(
          kDos,
          QCoreApplication::translate("MachinesCommand",
                                      "add: the DOS version, such as 6.22 (DosVersion=)."),
          QStringLiteral("VERSION")),
      QCommandLineOption(
          kOs,
          QCoreApplication::translate(
              "MachinesCommand",
              "add: the DOS kind, MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X (Os=)."),
          QStringLiteral("KIND")),
      QCommandLineOption(kEmulator,
                         QCoreApplication::translate("MachinesCommand",
                                                     "add: the emulator's program, when it is not "
                                                     "found on PATH (EmulatorProgram=)."),
                         QStringLiteral("PROGRAM")),
      QCommandLineOption(kNoLauncher,
                         QCoreApplication::translate("MachinesCommand", "add: write no launcher.")),
      QCommandLineOption(kYes, QCoreApplication::translate("MachinesCommand",
                                                           "remove: answer Yes to the question.")),
  };
  positionalArguments = {
      {QStringLiteral("ACTION"),
       QCoreApplication::translate("MachinesCommand", "list (when left out), add or remove."),
       true},
      {QStringLiteral("NAME"),
       QCoreApplication::translate("MachinesCommand",
                                   "The machine's name: 1 to 32 letters, digits, \"-\", \"_\" or "
                                   "\".\", not beginning with \".\"."),
       true},
      {QStringLiteral("FROM"),
       QCoreApplication::translate("MachinesCommand", "add: what the machine is made from."), true},
  };
}

int MachinesCommand::Wrong(const CommandContext& context, const QString& message) const {
  context.err << ProgramName() << u' ' << name << QStringLiteral(": ") << message << u'\n'
              << UsageHint(name) << u'\n';
  return 2;
}

int MachinesCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const QStringList words = parser.positionalArguments();
  const QString action = words.isEmpty() ? kList : words.first();
  if (action != kList && action != kAdd && action != kRemove) {
    return Wrong(context, QCoreApplication::translate("MachinesCommand",
                                                      "Unknown action '%1' (list, add or remove).")
                              .arg(action));
  }
  const QStringList allowed = OptionsOf(action);
  for (const QCommandLineOption& option : options) {
    const QString optionName = option.names().constFirst();
    if (parser.isSet(optionName) && !allowed.contains(optionName)) {
      return Wrong(context, QCoreApplication::translate("MachinesCommand",
                                                        "--%1 is no option of machines %2.")
                                .arg(optionName, action));
    }
  }
  const qsizetype wanted = action == kList ? 1 : action == kAdd ? 3 : 2;
  if (words.size() > wanted) {
    return Wrong(context,
                 QCoreApplication::translate("MachinesCommand", "Unexpected argument '%1'.")
                     .arg(words.at(wanted)));
  }
  if (words.size() < wanted && action != kList) {
    return Wrong(context, QCoreApplication::translate("MachinesCommand", "Missing argument %1.")
                              .arg(positionalArguments.at(words.size()).name));
  }
  if (action == kList) return List(context, parser);
  if (action == kAdd) return Add(context, parser);
  return Remove(context, parser);
}

int MachinesCommand::List(const CommandContext& context, const QCommandLineParser& parser) {
  const bool json = parser.isSet(kJson);
  QJsonArray objects;
  for (const RegisteredMachine& registered : RegisteredMachines()) {
    const Summary summary = Summarise(registered);
    if (json) {
      objects.append(QJsonObject{
          {QStringLiteral("name"), summary.name},
          {QStringLiteral("directory"), summary.directory},
          {QStringLiteral("drive_c"), summary.driveC},
          {QStringLiteral("dos"), summary.dos},
          {QStringLiteral("emulator"),
           summary.emulator.isEmpty() ? QJsonValue() : QJsonValue(summary.emulator)},
          {QStringLiteral("restart"), summary.restart},
      });
      continue;
    }
    context.out << summary.name << u'\t' << summary.driveC << u'\t' << summary.dos << u'\t'
                << (summary.emulator.isEmpty() ? QStringLiteral("-") : summary.emulator) << u'\t'
                << (summary.restart ? QStringLiteral("restart") : QStringLiteral("no restart"))
                << u'\n';
  }
  if (json) context.out << QString::fromUtf8(QJsonDocument(objects).toJson());
  return 0;
}

int MachinesCommand::Add(const CommandContext& context, const QCommandLineParser& parser) {
  const QStringList words = parser.positionalArguments();
  MachineRequest request;
  request.name = words.at(1);
  request.from = words.at(2);
  request.restart = parser.value(kRestart);
  request.emulatorProgram = parser.value(kEmulator);
  request.launcher = !parser.isSet(kNoLauncher);
  if (parser.isSet(kDos)) {
    request.dosVersion = parser.value(kDos);
    if (!ParseDosVersion(request.dosVersion)) {
      return Wrong(context,
                   QCoreApplication::translate("MachinesCommand",
                                               "--dos takes a DOS version such as 6.22, not '%1'.")
                       .arg(request.dosVersion));
    }
  }
  if (parser.isSet(kOs)) {
    request.os = DosKindNamed(parser.value(kOs).toUpper());
    if (!request.os) {
      return Wrong(context,
                   QCoreApplication::translate(
                       "MachinesCommand",
                       "--os takes MSDOS, NWDOS, FREEDOS, DRDOS, PCDOS or WIN9X, not '%1'.")
                       .arg(parser.value(kOs)));
    }
  }
  if (parser.isSet(kRestart) && request.restart.trimmed().isEmpty()) {
    return Wrong(context,
                 QCoreApplication::translate("MachinesCommand", "--restart needs a command."));
  }

  const MadeMachine made = AddMachine(request, context.platform.ui);
  const QString prefix = ProgramName() + QStringLiteral(" machines add: ");
  for (const QString& line : made.found) context.out << line << u'\n';
  context.out.flush();
  for (const QString& line : made.warnings) {
    context.err << prefix << QCoreApplication::translate("MachinesCommand", "warning: %1").arg(line)
                << u'\n';
  }
  for (const QString& line : made.notFound) {
    context.err << prefix
                << QCoreApplication::translate("MachinesCommand", "not found: %1").arg(line)
                << u'\n';
  }
  switch (made.outcome) {
    case MadeMachine::Outcome::kMade:
      context.out << QCoreApplication::translate("MachinesCommand",
                                                 "made the machine %1: bootdeck --machine %1")
                         .arg(request.name)
                  << u'\n';
      return 0;
    case MadeMachine::Outcome::kRefused:
      context.err << prefix << made.error << u'\n';
      return 2;
    case MadeMachine::Outcome::kNoDriveC:
    case MadeMachine::Outcome::kFailed:
      context.err
          << prefix
          << QCoreApplication::translate("MachinesCommand", "%1; nothing was made.").arg(made.error)
          << u'\n';
      return 1;
  }
  return 1;
}

int MachinesCommand::Remove(const CommandContext& context, const QCommandLineParser& parser) {
  const QString machineName = parser.positionalArguments().at(1);
  const QString prefix = ProgramName() + QStringLiteral(" machines remove: ");
  const RegisteredMachine registered = RegisteredMachineNamed(machineName);
  if (registered.directory.isEmpty()) {
    context.err << prefix
                << QCoreApplication::translate("MachinesCommand",
                                               "no machine named '%1' (bootdeck machines lists "
                                               "them)")
                       .arg(machineName)
                << u'\n';
    return 2;
  }
  const bool yes = parser.isSet(kYes);
  if (!TerminalUserInterface::CanAnswer(context.err, yes)) return 1;
  const AskingPlatform asking(context, yes);
  const QString question =
      registered.isLink
          ? QCoreApplication::translate("MachinesCommand",
                                        "Remove the machine %1? Its registration (the link to "
                                        "%2) and its launcher go; the machine directory stays.")
                .arg(machineName, QFileInfo(registered.directory).symLinkTarget())
          : QCoreApplication::translate("MachinesCommand",
                                        "Remove the machine %1? Its launcher and Bootdeck's own "
                                        "files in %2 go; drives, images and the emulator's files "
                                        "stay.")
                .arg(machineName, registered.directory);
  if (asking.get().ui.MsgBox(question, BoxStyle::kConfirmQuestion, ApplicationTitle()) !=
      BoxAnswer::kYes) {
    return 1;
  }
  const RemovedMachine removed = RemoveMachine(machineName);
  for (const QString& path : removed.removed) {
    context.out << QCoreApplication::translate("MachinesCommand", "removed %1").arg(path) << u'\n';
  }
  for (const QString& path : removed.kept) {
    context.out << QCoreApplication::translate("MachinesCommand", "kept %1").arg(path) << u'\n';
  }
  switch (removed.outcome) {
    case RemovedMachine::Outcome::kRemoved:
      if (!registered.isLink && QFileInfo::exists(removed.directory)) {
        context.err << prefix
                    << QCoreApplication::translate("MachinesCommand",
                                                   "%1 stays listed while %2 holds what is not "
                                                   "Bootdeck's (kept above): move it elsewhere "
                                                   "or delete it yourself")
                           .arg(machineName, removed.directory)
                    << u'\n';
      }
      return 0;
    case RemovedMachine::Outcome::kNoSuchMachine:
      context.err << prefix << removed.error << u'\n';
      return 2;
    case RemovedMachine::Outcome::kNotMade:
    case RemovedMachine::Outcome::kFailed:
      context.err << prefix << removed.error << u'\n';
      return 1;
  }
  return 1;
}

}  // namespace bootdeck::cli
