#include "cli/MenuCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include "cli/OpenSettings.h"
#include "cli/RequireDrives.h"
#include "cli/UsageText.h"
#include "core/interfaces/Platform.h"
#include "core/menus/DefaultConfigList.h"
#include "core/menus/MultiConfigCommand.h"
#include "core/settings/Preferences.h"
#include "core/system/DosDetection.h"
#include "core/use/DosboxLivePair.h"

namespace bootdeck::cli {

MenuCommand::MenuCommand() {
  name = QStringLiteral("menu");
  description = QCoreApplication::translate(
      "MenuCommand",
      "Build the DOS multi-configuration menu from presets 1 to 10 into the DefaultPath "
      "folder and assign it to preset 11, as Setup's DOS MultiConfig button does; its "
      "default is the stored Preset.");
}

int MenuCommand::Execute(const CommandContext& context, const QCommandLineParser&) {
  if (!RequireDrives(context)) return 1;
  const Platform& platform = context.platform;
  if (const std::optional<QString> refusal = MultiConfigRefusal(platform.machine)) {
    context.err << ProgramName() << QStringLiteral(" menu: ") << *refusal << u'\n';
    return 1;
  }
  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  // The Default Config entry is the stored Preset, as the Setup dialog selects it on opening.
  const DefaultConfigList list = ReadDefaultConfigList(profile);
  const DefaultConfigSelection selection = list.Selecting(settings::Preferences(profile).Preset());
  const DosInfo dos = DetectOperatingSystem(platform.system);
  // Setup shows its DOS MultiConfig button from DOS 6 on only: earlier ones have no menus.
  if (dos.dosVersion < 6) {
    context.err << ProgramName() << QStringLiteral(" menu: ")
                << QCoreApplication::translate(
                       "MenuCommand",
                       "DOS %1 has no multi-configuration menu (DOS 6 or later has).")
                       .arg(dos.dosVersion)
                << u'\n';
    return 1;
  }
  return RunMultiConfigCommand(dos, selection, profile, platform.machine, platform.ui,
                               platform.system)
             ? 0
             : 1;
}

}  // namespace bootdeck::cli
