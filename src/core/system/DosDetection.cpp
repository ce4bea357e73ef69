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
  // FreeDOS reports 7.10 to programs unless the machine's version says otherwise.
  if (dos.kind == DosKind::kNwdos || (dos.kind == DosKind::kFreedos && !system.DosVersionIsSet())) {
    dos.dosVersion = 7;
  } else {
    dos.dosVersion = system.ReportedDosVersion().major;
  }
  return dos;
}

}  // namespace bootdeck
