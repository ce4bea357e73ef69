#include "cli/UseCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "cli/AskingPlatform.h"
#include "cli/OpenSettings.h"
#include "cli/PresetNumberArgument.h"
#include "cli/RequireDrives.h"
#include "cli/TerminalUserInterface.h"
#include "cli/UsageText.h"
#include "core/dos/DosError.h"
#include "core/dos/Machine.h"
#include "core/dos/Process.h"
#include "core/dos/image/ImageView.h"
#include "core/interfaces/Platform.h"
#include "core/settings/Preferences.h"
#include "core/settings/ProfileMessages.h"
#include "core/settings/StoredPreset.h"
#include "core/system/Terminal.h"
#include "core/use/MsdosSys.h"
#include "core/use/OncePutBack.h"
#include "core/use/Restart.h"
#include "core/use/UndoLastUse.h"
#include "core/use/UseLivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck::cli {

namespace {

// Whether --once may begin: the machine can be started, is not running already, and no other
// --once is on it.
bool CanRunOnce(const Platform& platform) {
  if (!CanRestart(platform)) return false;
  if (platform.system.MachineRunning()) {
    platform.ui.MsgBox(QCoreApplication::translate("UseCommand",
                                                   "The machine's emulator is running already: "
                                                   "use --once changes nothing while it runs."),
                       BoxStyle::kExclamation);
    return false;
  }
  // One the start did not finish: its own process, or its emulator, still has the machine,
  // and a second record would take the place of its put-back.
  const std::optional<OncePutBack> other = OncePutBack::Read(platform.machine);
  if (other) {
    platform.ui.MsgBox(other->owner.Runs()
                           ? QCoreApplication::translate("UseCommand",
                                                         "Another use --once (process %1) has "
                                                         "this machine until its emulator has "
                                                         "ended.")
                                 .arg(other->owner.pid)
                           : QCoreApplication::translate("UseCommand",
                                                         "An earlier use --once still has "
                                                         "start-up files to put back once its "
                                                         "emulator has ended."),
                       BoxStyle::kExclamation);
    return false;
  }
  return true;
}

// After the Use of entry: the machine runs, nothing of ours held meanwhile, then the pair
// that was live before comes back. Ctrl+C while it runs asks the emulator to end; the
// put-back follows once it has (a second Ctrl+C ends the command, and the next start on the
// machine puts back).
int RunOnce(const CommandContext& context, const Platform& platform, const QString& entry) {
  if (entry.isEmpty()) {
    platform.ui.MsgBox(QCoreApplication::translate(
        "UseCommand", "Nothing was made live: the machine is not started."));
    return 1;
  }
  OncePutBack putBack;
  try {
    putBack = OncePutBack::Of(platform, entry);
    putBack.Write(platform.machine);
  } catch (const DosError& error) {
    // Without the record a kill would leave the Use in place for good: it goes back now.
    ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
    UndoUse(platform, entry, [](const HistoryEntry&) { return true; });
    return 1;
  }
  // Ctrl+C after the last question: nothing starts, and the pair goes back at once.
  if (InterruptRequested()) {
    FinishOnce(platform, putBack);
    return 1;
  }
  // The emulator gets the disk to itself: every image view is closed, flushed into its image
  // (the locks went with the Use already).
  platform.machine.Views().CloseAll();
  context.err << ProgramName() << QStringLiteral(" use: ")
              << QCoreApplication::translate("UseCommand",
                                             "the machine runs; the start-up files that were "
                                             "live before go back once it has ended.")
              << u'\n';
  context.err.flush();
  const std::optional<int> status =
      platform.system.RunMachine([] { return InterruptRequested(); },
                                 [&](qint64 pid) {
                                   putBack.started = {pid, Process::StartOf(pid)};
                                   try {
                                     putBack.Write(platform.machine);
                                   } catch (const DosError&) {
                                     // The record without it still names this process, which waits.
                                   }
                                 });
  if (!status) {
    const QString refusal = platform.system.RestartRefusal();
    if (!refusal.isEmpty()) platform.ui.MsgBox(refusal, BoxStyle::kExclamation);
  }
  const bool back = FinishOnce(platform, putBack);
  return status && back && !InterruptRequested() ? 0 : 1;
}

}  // namespace

UseCommand::UseCommand() {
  name = QStringLiteral("use");
  description = QCoreApplication::translate(
      "UseCommand",
      "Make preset N live: copy its two files over the live pair, as the window's Use does "
      "(history, check, all or nothing); the questions are asked on the terminal.");
  options = {
      QCommandLineOption(QStringLiteral("yes"), QCoreApplication::translate(
                                                    "UseCommand", "Answer Yes to every question.")),
      QCommandLineOption(QStringLiteral("strict"),
                         QCoreApplication::translate("UseCommand",
                                                     "Fail (exit 1) when a file the preset loads "
                                                     "at boot is missing, instead of asking "
                                                     "\"Use anyway?\".")),
      QCommandLineOption(
          QStringLiteral("restart"),
          QCoreApplication::translate("UseCommand", "Run the restart command after the copies.")),
      QCommandLineOption(
          QStringLiteral("once"),
          QCoreApplication::translate(
              "UseCommand",
              "Start the machine after the copies and wait until its emulator has ended, then "
              "put back the pair that was live before (as undo does), unless the start-up files "
              "have changed meanwhile."))};
  positionalArguments = {{QStringLiteral("N"), QCoreApplication::translate(
                                                   "UseCommand", "The preset number, 1 to 11.")}};
}

int UseCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return 2;
  const bool once = parser.isSet(QStringLiteral("once"));
  if (once && parser.isSet(QStringLiteral("restart"))) {
    context.err << ProgramName() << QStringLiteral(" use: ")
                << QCoreApplication::translate("UseCommand",
                                               "--once starts the machine itself; leave out "
                                               "--restart.")
                << u'\n' << UsageHint(name) << u'\n';
    return 2;
  }
  if (!RequireDrives(context)) return 1;
  const bool yes = parser.isSet(QStringLiteral("yes"));
  if (!TerminalUserInterface::CanAnswer(context.err, yes)) return 1;
  const AskingPlatform asking(context, yes);
  const Platform& platform = asking.get();

  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  const std::optional<settings::StoredPreset> preset =
      ReadWholePreset(profile, platform.ui, *number);
  if (!preset) return 1;
  // Confirm as the window reads it: a command asks where the window would.
  const settings::PreferenceRead<bool> confirm = settings::Preferences(profile).Confirm();
  if (!confirm) {
    settings::ReportSettingsFailure(platform.ui, confirm.failure, settings::FailureWording::kGet);
    return 1;
  }

  UseRequest request;
  request.autoexec = preset->autoexec;
  request.config = preset->config;
  request.preset = preset->number;
  request.label = preset->label;
  request.confirm = *confirm;
  request.refuseMissingFiles = parser.isSet(QStringLiteral("strict"));
  request.bootGui = PresetBootGui(profile, preset->number);
  QString entry;
  if (once) {
    if (!CanRunOnce(platform)) return 1;
    request.entryName = &entry;
  }
  if (!UseLivePair(platform, request)) return 1;
  if (once) return RunOnce(context, platform, entry);
  // Ctrl+C after the last question: the copies are made, but nothing restarts.
  if (InterruptRequested()) return 1;
  if (!parser.isSet(QStringLiteral("restart"))) return 0;
  if (!CanRestart(platform)) return 1;
  if (!RestartMachine(platform)) {
    // A refusal of the emulator's own start was told already.
    if (platform.system.RestartRefusal().isEmpty()) {
      context.err << ProgramName() << QStringLiteral(" use: ")
                  << QCoreApplication::translate("UseCommand", "the restart command failed.")
                  << u'\n';
    }
    return 1;
  }
  return 0;
}

}  // namespace bootdeck::cli
