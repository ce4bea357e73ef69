#include "cli/ListCommand.h"

#include <QTextStream>

#include "cli/OpenSettings.h"
#include "cli/RequireDrives.h"
#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"
#include "core/settings/SettingsKeys.h"
#include "core/settings/StoredPreset.h"
#include "core/system/Platform.h"
#include "core/use/LivePair.h"

namespace bootdeck::cli {

namespace {

// The bytes of a DOS file, or none when it cannot be read.
std::optional<QByteArray> BytesOf(const Machine& machine, const QString& path) {
  if (path.isEmpty() || settings::IsPlaceholder(path)) return std::nullopt;
  try {
    return ReadDosFile(machine, path);
  } catch (const DosError&) {
    return std::nullopt;
  }
}

}  // namespace

ListCommand::ListCommand() {
  name = QStringLiteral("list");
  description = QStringLiteral(
      "List the presets that name a file: number, label, the two files and the description, "
      "tab-separated; \"*\" marks those whose files are the live pair byte for byte.");
}

int ListCommand::Execute(const CommandContext& context, const QCommandLineParser&) {
  if (!RequireDrives(context)) return 1;
  const Platform& platform = context.platform;
  ProfileStore profile(platform.profile, platform.ui);
  OpenSettings(profile);
  std::optional<QByteArray> liveAutoexec;
  std::optional<QByteArray> liveConfig;
  try {
    const LiveFiles live = LivePairFor(platform);
    liveAutoexec = BytesOf(platform.machine, live.autoexec);
    liveConfig = BytesOf(platform.machine, live.config);
  } catch (const DosError&) {
    // Drive C cannot be examined: there is no live pair to mark, as with unreadable files.
  }
  for (int16_t n = settings::kFirstPreset; n <= settings::kMultiConfigPreset; ++n) {
    const std::optional<settings::StoredPreset> preset =
        settings::ReadWholePreset(profile, platform.ui, n);
    if (!preset) return 1;
    // A slot never set, cleared or deleted names no file: it is no preset to list.
    if (settings::IsPlaceholder(preset->autoexec) && settings::IsPlaceholder(preset->config)) {
      continue;
    }
    // Every preset holding the live bytes is marked: the files alone cannot tell them apart.
    const bool isLive = liveAutoexec && liveConfig &&
                        BytesOf(platform.machine, preset->autoexec) == liveAutoexec &&
                        BytesOf(platform.machine, preset->config) == liveConfig;
    context.out << (isLive ? QStringLiteral("* ") : QStringLiteral("  ")) << n << u'\t'
                << preset->label << u'\t' << preset->autoexec << u'\t' << preset->config << u'\t'
                << preset->description << u'\n';
  }
  return 0;
}

}  // namespace bootdeck::cli
