#pragma once

#include <cstdint>
#include <optional>

#include "core/settings/ProfileStore.h"
#include "core/settings/StoredPreset.h"

namespace bootdeck {
class UserInterface;
}

namespace bootdeck::cli {

// The settings file as the window reaches it, through the same profile layer.
void OpenSettings(ProfileStore& profile);

// The whole preset as the commands read it (an empty label reads), or nullopt after its
// failure has been reported as "Could not get profile string: Button 3:Autoexec".
std::optional<settings::StoredPreset> ReadWholePreset(ProfileStore& profile, UserInterface& ui,
                                                      int16_t number);

}  // namespace bootdeck::cli
