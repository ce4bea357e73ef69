#pragma once

#include "core/menus/PresetFiles.h"

namespace bootdeck {

// Writes the Novell DOS 7 startup menu from the Default Config list in list order, the
// selected default first, at most the first nine entries visited. True when both files are
// complete; false after the error has been reported.
bool BuildNwdosMenu(const QString& outputDirectory, const DefaultConfigSelection& selection,
                    ProfileStore& profile, const Machine& machine, UserInterface& ui);

}  // namespace bootdeck
