#include "core/settings/StoredPreset.h"

#include "core/settings/SettingsKeys.h"

namespace bootdeck::settings {

PresetReading ReadStoredPreset(ProfileStore& profile, int16_t number, EmptyLabel emptyLabel) {
  const QString section = PresetSection(number);
  PresetReading reading;
  StoredPreset& preset = reading.preset;
  preset.number = number;
  const struct {
    TextKey key;
    QString* value;
    bool mayReadEmpty;
  } keys[] = {{kLabel.WithDefault(DefaultPresetLabel(number)), &preset.label,
               emptyLabel == EmptyLabel::kReads},
              {kAutoexec, &preset.autoexec, false},
              {kConfig, &preset.config, false}};
  for (const auto& [key, value, mayReadEmpty] : keys) {
    if (profile.Read(section, key, *value) == 0 && !mayReadEmpty) {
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
  PresetReading reading = ReadStoredPreset(profile, number, EmptyLabel::kReads);
  if (!reading.complete()) {
    ShowPresetReadFailure(ui, reading);
    return std::nullopt;
  }
  return std::move(reading.preset);
}

}  // namespace bootdeck::settings
