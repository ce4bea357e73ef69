#include "cli/DiffCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include "cli/OpenSettings.h"
#include "cli/PresetNumberArgument.h"
#include "cli/RequireDrives.h"
#include "core/dos/DosError.h"
#include "core/dos/DosResult.h"
#include "core/dos/FileBytes.h"
#include "core/interfaces/Platform.h"
#include "core/settings/StoredPreset.h"
#include "core/use/LivePair.h"
#include "core/use/PairReview.h"
#include "core/use/UseLivePair.h"
#include "core/use/UseMessages.h"

namespace bootdeck::cli {

namespace {

// The exit statuses of diff(1), which scripts test.
constexpr int kEqual = 0;
constexpr int kDifferent = 1;
constexpr int kCannotCompare = 2;

// A live file that is not there yet compares as empty: the Use would create it. One that is
// there but cannot be read cannot be compared (throws DosError).
QByteArray ComparedLiveBytes(const Platform& platform, const QString& file) {
  DosResult<QByteArray> bytes = Attempt([&] { return ReadLiveFile(platform.machine, file); });
  if (!bytes && bytes.error().number != DosErrorNumber::FileNotFound) throw bytes.error();
  return bytes ? std::move(bytes).value() : QByteArray();
}

}  // namespace

DiffCommand::DiffCommand() {
  onlyReadsDrives = true;
  cannotRunStatus = kCannotCompare;
  name = QStringLiteral("diff");
  description = QCoreApplication::translate(
      "DiffCommand",
      "Show the line changes a Use of preset N would make to the live files, in unified form. "
      "Exit 0 when the files are equal, 1 when they differ, 2 when they cannot be compared.");
  positionalArguments = {{QStringLiteral("N"), QCoreApplication::translate(
                                                   "DiffCommand", "The preset number, 1 to 11.")}};
}

int DiffCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  const std::optional<int16_t> number = PresetNumberArgument(context, parser, name);
  if (!number) return kCannotCompare;
  if (!RequireDrives(context)) return kCannotCompare;
  const Platform& platform = context.platform;
  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  const std::optional<settings::StoredPreset> preset =
      ReadWholePreset(profile, platform.ui, *number);
  if (!preset) return kCannotCompare;
  if (!SelectionUsable(platform, preset->autoexec, preset->config)) return kCannotCompare;
  const std::optional<PairSelection> pair =
      ReadPairSelection(platform, preset->autoexec, preset->config);
  if (!pair) return kCannotCompare;
  try {
    const LiveFiles live = LivePairFor(platform);
    // A DOSBox machine's parts compare as the Use would leave them; a Config left out is
    // no change.
    const bool differs = ComparedLiveBytes(platform, live.autoexec) !=
                             LiveBytesAfter(platform, live.autoexec, pair->autoexecBytes) ||
                         (!ConfigLeftOut(platform, preset->config) &&
                          ComparedLiveBytes(platform, live.config) !=
                              LiveBytesAfter(platform, live.config, pair->configBytes));
    context.out << PairChanges(platform, *pair);
    return differs ? kDifferent : kEqual;
  } catch (const DosError& error) {
    ReportUseError(platform.ui, error.number, error.hostPath, error.HostDetails());
    return kCannotCompare;
  }
}

}  // namespace bootdeck::cli
