#pragma once

#include <memory>
#include <optional>

#include "core/dos/Machine.h"
#include "core/editor/EditedCopies.h"
#include "core/editor/EditingFolderClaim.h"
#include "core/emulators/EmulatorLaunch.h"
#include "core/emulators/RunningEmulator.h"
#include "core/interfaces/SystemServices.h"
#include "core/system/MachineConfig.h"

namespace bootdeck {

// The services of the Linux host: the DOS version ($BOOTDECK_DOS_VERSION, else DosVersion=
// of the machine's bootdeck.conf, else 6.22), the process environment (with OS= from Os= of
// bootdeck.conf when the environment has none), the system clock and locale, the restart
// command ($BOOTDECK_RESTART, else Restart=, else the emulator's own command line where
// Emulator= names one that has one; none: nothing restarts), and detached processes for the
// editor (see FindEditor for what NotePad.Exe stands for).
class HostSystem : public SystemServices {
 public:
  // Reads the machine's bootdeck.conf once, here.
  explicit HostSystem(const Machine& machine);

  DosVersion ReportedDosVersion() override;
  bool DosVersionIsSet() override;
  QString EnvironmentString(int index) override;
  QDateTime Now() override;
  QString GeneralDate(const QDateTime& when) override;
  bool HasRestartCommand() override {
    return !RestartCommand().isEmpty() || EmulatorCommand().has_value();
  }
  // The restart command runs as the design says; the emulator's own command line is
  // refused at once while that machine's emulator runs, and otherwise starts detached, once
  // this process (and each of Process::AwaitedAtEnd) has ended and the emulator still does
  // not run.
  bool RequestRestart() override;
  QString RestartRefusal() override { return refusal_; }
  bool MachineRunning() override;
  std::optional<int> RunMachine(const std::function<bool()>& endRequested,
                                const std::function<void(qint64 pid)>& started) override;
  void StartProgram(const QString& command, const QStringList& dosPathArguments) override;
  void SetEditFailureHandler(EditFailureHandler handler) override;
  void WriteBackEdits() override;
  void WriteBackEditsAtClose() override;
  // Claims the host copies made for an editor (see StartProgram) for this window, and removes
  // those of earlier runs unless another window on the machine still claims them. The
  // window's start does it, never a script's command, which may run beside an open editor.
  void CleanEditedCopies();

  // The lines of bootdeck.conf that could not be read, to be reported once at start.
  const QStringList& ConfigProblems() const { return config_.problems; }
  QString RestartCommand() const;
  // The emulator's own command line, when Emulator= names one that has one, EmulatorConfig=
  // its file, and no restart command is set. Its program is empty when it is not found.
  std::optional<EmulatorLaunch> EmulatorCommand() const;

 private:
  // What tells the machine's emulator among the processes; nothing without Emulator=.
  std::optional<RunningEmulator> EmulatorWatch() const;
  QString EmulatorConfigPath() const;
  // The first name of the emulator's program, for the messages.
  QString EmulatorName() const;
  // Sets refusal_ and returns false when the emulator's own command line cannot run.
  bool CanLaunch(const EmulatorLaunch& launch);
  // Sets refusal_ and returns true while the machine's emulator runs.
  bool RefusedAsRunning();

  const Machine& machine_;
  MachineConfig config_;
  // Made at the first file that needs a copy.
  std::unique_ptr<EditedCopies> copies_;
  std::unique_ptr<EditingFolderClaim> editingClaim_;
  EditFailureHandler onEditFailure_;
  QString refusal_;
};

}  // namespace bootdeck
