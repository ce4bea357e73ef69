#include "core/use/Restart.h"

#include <QCoreApplication>

namespace bootdeck {

bool CanRestart(const Platform& platform) {
  if (platform.system.HasRestartCommand()) return true;
  platform.ui.MsgBox(
      QCoreApplication::translate("Restart",
                                  "No restart command is set for this machine. Add Restart= "
                                  "under [Machine] in %1 (see the README).")
          .arg(platform.machine.ConfigFile()),
      BoxStyle::kExclamation);
  return false;
}

bool RestartMachine(const Platform& platform) {
  if (platform.system.RequestRestart()) return true;
  // A restart command that refuses says why on its own; the emulator's own start is told.
  const QString refusal = platform.system.RestartRefusal();
  if (!refusal.isEmpty()) platform.ui.MsgBox(refusal, BoxStyle::kExclamation);
  return false;
}

}  // namespace bootdeck
