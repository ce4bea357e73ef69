#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// False, after a message on err, when the machine directory has no dosdevices/ folder: a
// command never sets a machine up.
bool RequireDrives(const CommandContext& context);

}  // namespace bootdeck::cli
