#pragma once

#include <QStringList>
#include <QVector>
#include <cstdint>

#include "core/menus/PresetFiles.h"
#include "core/settings/ProfileStore.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck {

// The Setup dialog's Default Config list: "(None)", then each of presets 1 to 10 that has a
// description, in preset order.
struct DefaultConfigList {
  QStringList descriptions;                                 // of the entries after "(None)"
  QVector<int16_t> presetNumbers{settings::kManualPreset};  // of every entry, "(None)" first

  // The entry of a preset number; "(None)" when the preset has none.
  int EntryOf(int16_t presetNumber) const;
  // The list as the generators see it, with the entry of presetNumber selected.
  DefaultConfigSelection Selecting(int16_t presetNumber) const;
};

DefaultConfigList ReadDefaultConfigList(ProfileStore& profile);

}  // namespace bootdeck
