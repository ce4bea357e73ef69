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
  if (platform.system.RequestRestart()) return true;
  // A restart command that refuses says why on its own; the emulator's own start is told.
  const QString refusal = platform.system.RestartRefusal();
  if (!refusal.isEmpty()) platform.ui.MsgBox(refusal, BoxStyle::kExclamation);
  return false;
}

}  // namespace bootdeck
