#include "core/use/Restart.h"

namespace bootdeck {

bool CanRestart(const Platform& platform) {
  if (platform.system.HasRestartCommand()) return true;
  platform.ui.MsgBox(
      QStringLiteral(
          "No restart command is set for this machine. Add Restart= under [Machine] in ") +
          platform.machine.ConfigFile() + QStringLiteral(" (see the README)."),
      BoxStyle::kExclamation);
  return false;
}

bool RestartMachine(const Platform& platform) {
  return platform.system.RequestRestart();
}

}  // namespace bootdeck
