#pragma once

#include <optional>

#include "core/settings/ProfileStore.h"

namespace bootdeck::settings {

// The Confirm preference: ask before each overwrite unless it reads "No" (in any case);
// nullopt after the "Could not get" message when it cannot be read. The window and the use
// command both take it from here, so they never read it differently.
std::optional<bool> ReadConfirmPreference(ProfileStore& profile, UserInterface& ui);

}  // namespace bootdeck::settings
