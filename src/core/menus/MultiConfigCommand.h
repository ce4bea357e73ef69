#pragma once

#include <QString>

#include "core/dos/DosKind.h"
#include "core/interfaces/SystemServices.h"
#include "core/menus/PresetFiles.h"

namespace bootdeck {

// The DOS MultiConfig command: builds the menu for the detected DOS into the DefaultPath
// directory and assigns the pair to preset 11, then tells that the menu is built (in the
// window also after a failed write of preset 11, not in a command). True when both were done;
// false after the message of what failed.
bool RunMultiConfigCommand(const DosInfo& dos, const DefaultConfigSelection& selection,
                           ProfileStore& profile, const Machine& machine, UserInterface& ui,
                           SystemServices& system);

// Writes Label, Autoexec, Config and Description of [Button n], stopping at a failed write
// with its message (false then).
bool AssignMultiConfigPreset(int16_t presetNumber, const QString& autoexecPath,
                             const QString& configPath, ProfileStore& profile, UserInterface& ui,
                             SystemServices& system);

}  // namespace bootdeck
