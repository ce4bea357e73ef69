#include "cli/CheckCommand.h"

#include "cli/OpenSettings.h"
#include "cli/PresetNumberArgument.h"
#include "cli/RequireDrives.h"
#include "core/settings/StoredPreset.h"
#include "core/system/Platform.h"
#include "core/use/PairReview.h"

namespace bootdeck::cli {

CheckCommand::CheckCommand() {
  name = QStringLiteral("check");
  description = QStringLiteral(
      "Look for the files that preset N loads at boot (drivers, shells, programs started by "
      "path); exit 1 when one is missing on the DOS machine.");
  positionalArguments = {{QStringLiteral("N"), QStringLiteral("The preset number, 1 to 11.")}};
}

int CheckCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return 2;
  if (!RequireDrives(context)) return 1;
  const Platform& platform = context.platform;
  ProfileStore profile(platform.profile, platform.ui);
  OpenSettings(profile);
  const std::optional<settings::StoredPreset> preset =
      settings::ReadWholePreset(profile, platform.ui, *number);
  if (!preset) return 1;
  return CheckPairFiles(platform, preset->autoexec, preset->config) ? 0 : 1;
}

}  // namespace bootdeck::cli
