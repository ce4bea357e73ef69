#pragma once

#include "core/dos/Machine.h"
#include "core/system/SystemServices.h"

namespace bootdeck {

// The services of the Linux host: $BOOTDECK_DOS_VERSION (default 6.22), the process
// environment, the system clock and locale, $BOOTDECK_RESTART (or systemctl reboot) for the
// restart request, and detached processes for the editor (see FindEditor for what NotePad.Exe
// stands for).
class HostSystem : public SystemServices {
 public:
  explicit HostSystem(const Machine& machine) : machine_(machine) {}

  uint32_t GetVersion() override;
  QString EnvironmentString(int index) override;
  QDateTime Now() override;
  QString GeneralDate(const QDateTime& when) override;
  bool ExitWindows(int returnCode, int reserved) override;
  void StartProgram(const QString& command, const QStringList& dosPathArguments) override;

 private:
  const Machine& machine_;
};

}  // namespace bootdeck
