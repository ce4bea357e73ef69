#pragma once

#include "core/menus/PresetFiles.h"

namespace bootdeck {

// Writes the FreeDOS startup menu: outputDirectory + "BDConfig.Sys" with MENU lines and each
// defined preset's CONFIG lines behind its digit prefix ("1?" to "9?", "0?" for preset 10),
// and "BDAutoEx.Bat", which branches on the digit that FreeDOS puts into CONFIG. The default
// item comes from the Default Config selection. True when both files are complete; false
// after the error has been reported.
bool BuildFreedosMenu(const QString& outputDirectory, const DefaultConfigSelection& selection,
                      ProfileStore& profile, const Machine& machine, UserInterface& ui);

}  // namespace bootdeck
