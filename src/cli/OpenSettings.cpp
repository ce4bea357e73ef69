#include "cli/OpenSettings.h"

#include "core/settings/SettingsKeys.h"

namespace bootdeck::cli {

void OpenSettings(ProfileStore& profile) {
  profile.SetProfileFile(settings::kFileName);
}

}  // namespace bootdeck::cli
