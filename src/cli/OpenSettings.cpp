#include "cli/OpenSettings.h"

#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck::cli {

void OpenSettings(ProfileStore& profile) {
  profile.SetProfileFile(settings::kFileName);
}

std::optional<settings::StoredPreset> ReadWholePreset(ProfileStore& profile, UserInterface& ui,
                                                      int16_t number) {
  settings::PresetReading reading =
      settings::ReadStoredPreset(profile, number, settings::EmptyLabel::kReads);
  if (!reading.complete()) {
    settings::ReportSettingsFailure(ui, *reading.failure,
                                    settings::FailureWording::kGetProfileString);
    return std::nullopt;
  }
  return std::move(reading.preset);
}

}  // namespace bootdeck::cli
