#include "core/system/DosDetection.h"

namespace bootdeck {

DosInfo DetectOperatingSystem(SystemServices& system) {
  DosInfo dos;
  for (int index = 1;; ++index) {
    const QString entry = system.EnvironmentString(index);
    if (entry.isEmpty()) break;  // the search stops at the first empty string
    if (const std::optional<DosKind> kind = DosKindOfEnvironmentString(entry)) {
      dos.kind = *kind;
      break;
    }
  }
  // Novell DOS counts as 7 whatever it reports. FreeDOS reports 7.10 to programs, DR-DOS 7 is
  // what a DR-DOS machine most likely runs, and Windows 9x brings DOS 7.0 or 7.1: each unless
  // the machine's version says otherwise. PC DOS, like MS-DOS, is the version the machine has.
  const bool sevenUnlessSet =
      dos.kind == DosKind::kFreedos || dos.kind == DosKind::kDrdos || dos.kind == DosKind::kWin9x;
  if (dos.kind == DosKind::kNwdos || (sevenUnlessSet && !system.DosVersionIsSet())) {
    dos.dosVersion = 7;
  } else {
    dos.dosVersion = system.ReportedDosVersion().major;
  }
  return dos;
}

}  // namespace bootdeck
