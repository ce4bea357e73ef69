#include "core/settings/StoredPreset.h"

#include "core/settings/SettingsKeys.h"

namespace bootdeck::settings {

PresetReading ReadStoredPreset(ProfileStore& profile, int16_t number) {
  const QString section = PresetSection(number);
  PresetReading reading;
  StoredPreset& preset = reading.preset;
  preset.number = number;
  const std::pair<TextKey, QString*> keys[] = {
      {kLabel.WithDefault(DefaultPresetLabel(number)), &preset.label},
      {kAutoexec, &preset.autoexec},
      {kConfig, &preset.config}};
  for (const auto& [key, value] : keys) {
    if (profile.Read(section, key, *value) == 0) {
      value->clear();
      reading.failedKey = key.name;
      return reading;
    }
    ++reading.keysRead;
  }
  profile.Read(section, kDescription, preset.description);
  ++reading.keysRead;
  return reading;
}

void ShowPresetReadFailure(UserInterface& ui, const PresetReading& reading) {
  ui.MsgBox(QStringLiteral("Could not get profile string: ") +
            PresetSection(reading.preset.number) + QLatin1Char(':') + reading.failedKey);
}

std::optional<StoredPreset> ReadWholePreset(ProfileStore& profile, UserInterface& ui,
                                            int16_t number) {
  PresetReading reading = ReadStoredPreset(profile, number);
  if (!reading.complete()) {
    ShowPresetReadFailure(ui, reading);
    return std::nullopt;
  }
  return std::move(reading.preset);
}

}  // namespace bootdeck::settings
