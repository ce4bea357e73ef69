#include "core/menus/DefaultConfigList.h"

#include "core/settings/SettingsKeys.h"

namespace bootdeck {

int DefaultConfigList::EntryOf(int16_t presetNumber) const {
  const qsizetype entry = presetNumbers.indexOf(presetNumber);
  return entry < 0 ? 0 : static_cast<int>(entry);
}

DefaultConfigSelection DefaultConfigList::Selecting(int16_t presetNumber) const {
  DefaultConfigSelection selection;
  selection.presetNumbers = presetNumbers;
  selection.selectedEntry = EntryOf(presetNumber);
  return selection;
}

DefaultConfigList ReadDefaultConfigList(ProfileStore& profile) {
  DefaultConfigList list;
  for (int16_t n = settings::kFirstPreset; n <= settings::kLastUserPreset; ++n) {
    const TextRead description = profile.Read(settings::PresetSection(n), settings::kDescription);
    if (!description) continue;
    list.descriptions.append(description.value);
    list.presetNumbers.append(n);
  }
  return list;
}

}  // namespace bootdeck
