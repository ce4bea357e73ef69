#pragma once

#include "core/settings/ProfileStore.h"

namespace bootdeck::cli {

// The settings file as the window reaches it, through the same profile layer.
void OpenSettings(ProfileStore& profile);

}  // namespace bootdeck::cli
