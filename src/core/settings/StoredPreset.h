#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/settings/ProfileStore.h"

namespace bootdeck::settings {

// A preset as [Button n] stores it, read by its key rows: the label defaults to the preset's
// own (DefaultPresetLabel), the two files to "(None)", the description to empty.
struct StoredPreset {
  int16_t number = 0;
  QString label;
  QString autoexec;
  QString config;
  QString description;
};

// The keys are read in the order Label, Autoexec, Config, Description, and the reading stops
// at the first that cannot be read (an empty value): keysRead counts those read, whose
// fields hold them, and failure names the one that stopped it. An empty description is no
// failure.
struct PresetReading {
  StoredPreset preset;
  int keysRead = 0;
  std::optional<SettingsFailure> failure;

  bool complete() const { return !failure.has_value(); }
};

// How a label that reads empty counts: the window's load stops there, as at any other key;
// the commands take it as the empty label it is (Set mode lets one be stored, and the
// preset still names its files).
enum class EmptyLabel { kStops, kReads };

PresetReading ReadStoredPreset(ProfileStore& profile, int16_t number,
                               EmptyLabel emptyLabel = EmptyLabel::kStops);

}  // namespace bootdeck::settings
