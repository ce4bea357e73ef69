#include "cli/ListCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "cli/OpenSettings.h"
#include "cli/RequireDrives.h"
#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"
#include "core/interfaces/Platform.h"
#include "core/settings/SettingsKeys.h"
#include "core/settings/StoredPreset.h"
#include "core/use/LivePair.h"
#include "core/use/UseLivePair.h"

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
  onlyReadsDrives = true;
  name = QStringLiteral("list");
  description = QCoreApplication::translate(
      "ListCommand",
      "List the presets that name a file: number, label, the two files and the description, "
      "tab-separated; \"*\" marks those whose files are the live pair byte for byte. A preset "
      "that cannot be read is told on standard error, and the others are listed.");
  options = {QCommandLineOption(
      QStringLiteral("json"),
      QCoreApplication::translate("ListCommand",
                                  "Print one JSON array of objects with number, label, autoexec, "
                                  "config, description and live (true or false) instead."))};
}

int ListCommand::Execute(const CommandContext& context, const QCommandLineParser& parser) {
  if (!RequireDrives(context)) return 1;
  const Platform& platform = context.platform;
  ProfileStore profile(platform.profile);
  OpenSettings(profile);
  std::optional<QByteArray> liveAutoexec;
  std::optional<QByteArray> liveConfig;
  LiveFiles live;
  try {
    live = LivePairFor(platform);
    const auto liveBytes = [&](const QString& file) -> std::optional<QByteArray> {
      try {
        return ReadLiveFile(platform.machine, file);
      } catch (const DosError&) {
        return std::nullopt;
      }
    };
    liveAutoexec = liveBytes(live.autoexec);
    liveConfig = liveBytes(live.config);
  } catch (const DosError&) {
    // Drive C cannot be examined: there is no live pair to mark, as with unreadable files.
  }
  const bool json = parser.isSet(QStringLiteral("json"));
  QJsonArray objects;
  bool allRead = true;
  for (int16_t n = settings::kFirstPreset; n <= settings::kMultiConfigPreset; ++n) {
    const std::optional<settings::StoredPreset> preset = ReadWholePreset(profile, platform.ui, n);
    // One preset that cannot be read hides none of the others; the status tells of it.
    if (!preset) {
      allRead = false;
      continue;
    }
    // A slot never set, cleared or deleted names no file: it is no preset to list.
    if (settings::IsPlaceholder(preset->autoexec) && settings::IsPlaceholder(preset->config)) {
      continue;
    }
    // Every preset holding the live bytes is marked: the files alone cannot tell them apart.
    // A preset holds them as a Use would leave them (on a DOSBox machine: the part written into
    // its section), and a Config it leaves out is no difference.
    const auto holdsLive = [&](const QString& presetFile, const QString& liveFile,
                               const std::optional<QByteArray>& liveBytes) {
      const std::optional<QByteArray> bytes = BytesOf(platform.machine, presetFile);
      return bytes && liveBytes && LiveBytesAfter(platform, liveFile, *bytes) == *liveBytes;
    };
    const bool isLive = holdsLive(preset->autoexec, live.autoexec, liveAutoexec) &&
                        (ConfigLeftOut(platform, preset->config) ||
                         holdsLive(preset->config, live.config, liveConfig));
    const QString label = settings::LabelAsShown(preset->label);
    if (json) {
      objects.append(QJsonObject{{QStringLiteral("number"), n},
                                 {QStringLiteral("label"), label},
                                 {QStringLiteral("autoexec"), preset->autoexec},
                                 {QStringLiteral("config"), preset->config},
                                 {QStringLiteral("description"), preset->description},
                                 {QStringLiteral("live"), isLive}});
      continue;
    }
    context.out << (isLive ? QStringLiteral("* ") : QStringLiteral("  ")) << n << u'\t' << label
                << u'\t' << preset->autoexec << u'\t' << preset->config << u'\t'
                << preset->description << u'\n';
  }
  if (json) context.out << QString::fromUtf8(QJsonDocument(objects).toJson());
  return allRead ? 0 : 1;
}

}  // namespace bootdeck::cli
