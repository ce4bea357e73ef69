#include "cli/CheckCommand.h"

#include <QTextStream>

#include "cli/OpenSettings.h"
#include "cli/PresetNumberArgument.h"
#include "cli/RequireDrives.h"
#include "core/dos/DosError.h"
#include "core/interfaces/Platform.h"
#include "core/settings/StoredPreset.h"
#include "core/use/BootCheck.h"
#include "core/use/PairReview.h"
#include "core/use/UseLivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck::cli {

namespace {

constexpr int kNoneMissing = 0;
constexpr int kSomeMissing = 1;
// Kept apart from a missing file, so that a script can tell the two.
constexpr int kCannotCheck = 2;

}  // namespace

CheckCommand::CheckCommand() {
  onlyReadsDrives = true;
  cannotRunStatus = kCannotCheck;
  name = QStringLiteral("check");
  description = QStringLiteral(
      "Look for the files that preset N loads at boot (drivers, shells, programs started by "
      "path) and print what is found. Exit 0 when none is missing on the DOS machine, 1 when "
      "one is, 2 when the preset cannot be checked.");
  positionalArguments = {{QStringLiteral("N"), QStringLiteral("The preset number, 1 to 11.")}};
}

int CheckCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return kCannotCheck;
  if (!RequireDrives(context)) return kCannotCheck;
  const Platform& platform = context.platform;
  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  const std::optional<settings::StoredPreset> preset =
      ReadWholePreset(profile, platform.ui, *number);
  if (!preset) return kCannotCheck;
  if (!SelectionUsable(platform, preset->autoexec, preset->config)) return kCannotCheck;
  const std::optional<PairSelection> pair =
      ReadPairSelection(platform, preset->autoexec, preset->config);
  if (!pair) return kCannotCheck;
  QStringList missing;
  QStringList notes;
  try {
    missing = PairMissingFiles(platform, *pair);
    notes = PairNotes(platform, *pair);
  } catch (const DosError& error) {
    ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
    return kCannotCheck;
  }
  // The findings are the command's output; only the errors above go to standard error.
  if (missing.isEmpty()) {
    context.out << kNoFileMissing << u'\n';
  } else {
    context.out << MissingFilesText(missing) << u'\n';
  }
  for (const QString& note : notes) context.out << note << u'\n';
  return missing.isEmpty() ? kNoneMissing : kSomeMissing;
}

}  // namespace bootdeck::cli
