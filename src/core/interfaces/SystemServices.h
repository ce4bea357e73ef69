#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/dos/DosError.h"
#include "core/dos/DosKind.h"

namespace bootdeck {

// The system services other than files: the DOS version, the environment, the clock, the
// restart request and starting a program. HostSystem is the real one; tests script their own.
class SystemServices {
 public:
  virtual ~SystemServices() = default;

  // The version the machine's DOS reports.
  virtual DosVersion ReportedDosVersion() = 0;
  // True when the machine's DOS version is set; otherwise ReportedDosVersion is a default, which
  // a DOS kind with a version of its own (FreeDOS) does not take.
  virtual bool DosVersionIsSet() = 0;
  // Environment string number index (from 1) as "NAME=value"; empty past the last one.
  virtual QString EnvironmentString(int index) = 0;
  virtual QDateTime Now() = 0;
  // "General Date": the short date, a blank and the long time of the system locale.
  virtual QString GeneralDate(const QDateTime& when) = 0;
  // Whether a restart command is set for this machine; without one, nothing restarts.
  virtual bool HasRestartCommand() = 0;
  // Asks to end the session and restart the machine. True when the restart is under way.
  virtual bool RequestRestart() = 0;
  // Why the last RequestRestart or RunMachine refused, in words for the user; empty when
  // nothing refused or the restart command itself did (it said why on its own).
  virtual QString RestartRefusal() { return {}; }
  // Whether the machine's emulator runs now (found by its process and the machine's files);
  // false for a machine that names no emulator.
  virtual bool MachineRunning() { return false; }
  // Starts the machine and waits until it has ended: the emulator's own command line, or the
  // restart command, which must then run the emulator in the foreground; then any copy of
  // the emulator that a wrapper left running. started hears the process id of what was
  // started; once endRequested answers true, what runs is asked to end and still waited
  // for. Returns the exit status, or nothing when it did not start (RestartRefusal says why).
  virtual std::optional<int> RunMachine(const std::function<bool()>& endRequested,
                                        const std::function<void(qint64 pid)>& started) {
    static_cast<void>(endRequested);
    static_cast<void>(started);
    return std::nullopt;
  }
  // Starts the program of a command (split like a shell would split it, no shell runs) with
  // the DOS paths as further arguments, each one argument, given as its host path. Returns at
  // once. Throws DosError 53 when the program cannot be found, 75 when it exists but cannot be
  // run, 68 when a DOS path is on a drive the machine does not have. A file inside a disk image
  // has no host path: the program gets a host copy of it, which is written back into the image
  // whenever it changes, for as long as this program runs.
  virtual void StartProgram(const QString& command, const QStringList& dosPathArguments) = 0;
  // Hears of each write back of such a copy that failed (55 while an emulator has the image
  // open), with the DOS path of the file.
  using EditFailureHandler = std::function<void(const QString& dosPath, const DosError& error)>;
  virtual void SetEditFailureHandler(EditFailureHandler handler) = 0;
  // Looks at the copies now and writes back those that changed. A watch does so on its own,
  // but not every change reaches it: the window looks again whenever it is activated.
  virtual void WriteBackEdits() = 0;
  // The same as the window closes, and a write back that failed is tried once more: the
  // user may have quit the emulator since, and the next start removes the copies.
  virtual void WriteBackEditsAtClose() { WriteBackEdits(); }

  // Today as two-digit month, "-", two-digit day, "-", four-digit year.
  QString CurrentDate() { return Now().date().toString(QStringLiteral("MM-dd-yyyy")); }
};

}  // namespace bootdeck
