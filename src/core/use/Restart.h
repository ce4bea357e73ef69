#pragma once

#include "core/interfaces/Platform.h"

namespace bootdeck {

// The restart after a Use, for the window's Exit Win and Automatic Exit and for the use
// command's --restart.

// True when the machine has a restart command; otherwise tells the user where to set one
// (the copies made stay made) and returns false.
bool CanRestart(const Platform& platform);
// Runs the restart command; false when it did not start or refused (a refusal of the
// emulator's own start is told to the user, the restart command tells its own).
bool RestartMachine(const Platform& platform);

}  // namespace bootdeck
