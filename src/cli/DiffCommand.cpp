#include "cli/DiffCommand.h"

#include <QTextStream>

#include "cli/OpenSettings.h"
#include "cli/PresetNumberArgument.h"
#include "cli/RequireDrives.h"
#include "core/dos/DosError.h"
#include "core/settings/StoredPreset.h"
#include "core/system/Platform.h"
#include "core/use/PairReview.h"
#include "core/use/UseLivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck::cli {

DiffCommand::DiffCommand() {
  name = QStringLiteral("diff");
  description = QStringLiteral(
      "Show the line changes a Use of preset N would make to the live files, in unified form.");
  positionalArguments = {{QStringLiteral("N"), QStringLiteral("The preset number, 1 to 11.")}};
}

int DiffCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return 2;
  if (!RequireDrives(context)) return 1;
  const Platform& platform = context.platform;
  ProfileStore profile(platform.profile, platform.ui);
  OpenSettings(profile);
  const std::optional<settings::StoredPreset> preset =
      settings::ReadWholePreset(profile, platform.ui, *number);
  if (!preset) return 1;
  if (!SelectionUsable(platform, preset->autoexec, preset->config)) return 1;
  const std::optional<PairSelection> pair =
      ReadPairSelection(platform, preset->autoexec, preset->config);
  if (!pair) return 1;
  try {
    context.out << PairChanges(platform, *pair);
    return 0;
  } catch (const DosError& error) {
    ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
    return 1;
  }
}

}  // namespace bootdeck::cli
