#pragma once

#include "core/menus/PresetFiles.h"

namespace bootdeck {

// Writes the MS-DOS 6 startup menu: outputDirectory + "BDAutoEx.Bat" and "BDConfig.Sys"
// from presets 1 to 10, the default item from the Default Config selection. True when both
// files are complete; false after the error has been reported.
bool BuildMsdosMenu(const QString& outputDirectory, const DefaultConfigSelection& selection,
                    ProfileStore& profile, const Machine& machine, UserInterface& ui);

}  // namespace bootdeck
