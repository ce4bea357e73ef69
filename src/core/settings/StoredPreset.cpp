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
    const TextRead read = profile.Read(section, key);
    if (!read && !mayReadEmpty) {
      reading.failure = read.failure;
      return reading;
    }
    *value = read.value;
    ++reading.keysRead;
  }
  preset.description = profile.Read(section, kDescription).value;
  ++reading.keysRead;
  return reading;
}

}  // namespace bootdeck::settings
