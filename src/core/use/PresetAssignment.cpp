#include "core/use/PresetAssignment.h"

#include <QCoreApplication>
#include <utility>

#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"
#include "core/use/LivePair.h"

namespace bootdeck {

QString FileTypeOf(const QString& fileName) {
  const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
  return (dot >= 0 ? fileName.mid(dot + 1) : fileName).toUpper();
}

std::optional<QString> AcceptanceRefusal(DosKind kind, const QString& fileName) {
  const QString name = fileName.toUpper();
  if (HasLiveFileName(kind, name)) {
    return QCoreApplication::translate("PresetAssignment",
                                       "Sorry, you can't assign your current %1 to a preset.  "
                                       "Use  SAVE AS  first, and then assign the file you create.")
        .arg(name);
  }
  const QString type = FileTypeOf(name);
  if (type == QStringLiteral("COM") || type == QStringLiteral("EXE")) {
    return QCoreApplication::translate(
               "PresetAssignment",
               "Sorry, a file of type %1 is not a valid file type to use in a boot configuration.")
        .arg(type);
  }
  return std::nullopt;
}

settings::StoredPreset ClearedPreset(int16_t number) {
  return {number, settings::DefaultPresetLabel(number), settings::kNoFile, settings::kNoFile,
          settings::kDeleted};
}

bool StorePreset(ProfileStore& profile, UserInterface& ui, const settings::StoredPreset& preset) {
  const QString section = settings::PresetSection(preset.number);
  const std::pair<QString, const QString&> entries[] = {
      {settings::kLabel.name, preset.label},
      {settings::kAutoexec.name, preset.autoexec},
      {settings::kConfig.name, preset.config},
      {settings::kDescription.name, preset.description},
  };
  const auto write = [&](const QString& key, const QString& value) {
    const EntryWrite written = profile.Write(section, key, value);
    if (!written) {
      settings::ReportSettingsFailure(ui, written.failure,
                                      settings::FailureWording::kWriteProfileString);
    }
    return static_cast<bool>(written);
  };
  for (const auto& [key, value] : entries) {
    if (!write(key, value)) return false;
  }
  // A new pair (or a cleared slot) says nothing about Windows' start: a BootGUI= of the
  // pair before must not come with it. Emptied rather than left out, as the profile has no
  // delete; a slot that never had one gets none.
  const TextRead bootGui = profile.Read(section, settings::kBootGui);
  if (bootGui && !bootGui.value.isEmpty()) return write(settings::kBootGui.name, QString());
  return true;
}

}  // namespace bootdeck
