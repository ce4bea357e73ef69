#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// False, after a message on err, when the machine directory has no dosdevices/ folder: a
// command never sets a machine up.
bool RequireDeviceFolder(const CommandContext& context);

// As RequireDeviceFolder, and false, after a message naming error 71, when drive C is a folder
// drive whose root cannot be reached (its dosdevices entry dangles): for the commands that
// read or write drive C.
bool RequireDrives(const CommandContext& context);

}  // namespace bootdeck::cli
