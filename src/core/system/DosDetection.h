#pragma once

#include "core/dos/DosKind.h"
#include "core/interfaces/SystemServices.h"

namespace bootdeck {

// The DOS kind and major version of the machine: the kind of the first environment string
// that announces one (MS-DOS when none does), version 7 under Novell DOS and under FreeDOS,
// DR-DOS and Windows 9x without a version of the machine's own, else the major version the
// machine reports.
DosInfo DetectOperatingSystem(SystemServices& system);

}  // namespace bootdeck
