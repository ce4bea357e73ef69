#include "cli/UseCommand.h"

#include <QCommandLineParser>
#include <QTextStream>

#include "cli/AskingPlatform.h"
#include "cli/OpenSettings.h"
#include "cli/PresetNumberArgument.h"
#include "cli/RequireDrives.h"
#include "cli/TerminalUserInterface.h"
#include "cli/UsageText.h"
#include "core/interfaces/Platform.h"
#include "core/settings/Preferences.h"
#include "core/settings/ProfileMessages.h"
#include "core/settings/StoredPreset.h"
#include "core/system/Terminal.h"
#include "core/use/Restart.h"
#include "core/use/UseLivePair.h"

namespace bootdeck::cli {

UseCommand::UseCommand() {
  name = QStringLiteral("use");
  description = QStringLiteral(
      "Make preset N live: copy its two files over the live pair, as the window's Use does "
      "(history, check, all or nothing); the questions are asked on the terminal.");
  options = {
      QCommandLineOption(QStringLiteral("yes"), QStringLiteral("Answer Yes to every question.")),
      QCommandLineOption(QStringLiteral("strict"),
                         QStringLiteral("Fail (exit 1) when a file the preset loads at boot is "
                                        "missing, instead of asking \"Use anyway?\".")),
      QCommandLineOption(QStringLiteral("restart"),
                         QStringLiteral("Run the restart command after the copies."))};
  positionalArguments = {{QStringLiteral("N"), QStringLiteral("The preset number, 1 to 11.")}};
}

int UseCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return 2;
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
  if (!UseLivePair(platform, request)) return 1;
  // Ctrl+C after the last question: the copies are made, but nothing restarts.
  if (InterruptRequested()) return 1;
  if (!parser.isSet(QStringLiteral("restart"))) return 0;
  if (!CanRestart(platform)) return 1;
  if (!RestartMachine(platform)) {
    context.err << ProgramName() << QStringLiteral(" use: the restart command failed.\n");
    return 1;
  }
  return 0;
}

}  // namespace bootdeck::cli
