#include "core/settings/ConfirmPreference.h"

#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck::settings {

std::optional<bool> ReadConfirmPreference(ProfileStore& profile, UserInterface& ui) {
  QString value;
  if (profile.Read(kPreferences, kConfirm, value) == 0) {
    ShowCouldNotGet(ui, kPreferences, kConfirm.name);
    return std::nullopt;
  }
  return value.toUpper() != kNo.toUpper();
}

}  // namespace bootdeck::settings
