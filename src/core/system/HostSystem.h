#pragma once

#include <memory>

#include "core/dos/Machine.h"
#include "core/editor/EditedCopies.h"
#include "core/editor/EditingFolderClaim.h"
#include "core/interfaces/SystemServices.h"
#include "core/system/MachineConfig.h"

namespace bootdeck {

// The services of the Linux host: the DOS version ($BOOTDECK_DOS_VERSION, else DosVersion=
// of the machine's bootdeck.conf, else 6.22), the process environment (with OS= from Os= of
// bootdeck.conf when the environment has none), the system clock and locale, the restart
// command ($BOOTDECK_RESTART, else Restart=; none set: nothing restarts), and detached
// processes for the editor (see FindEditor for what NotePad.Exe stands for).
class HostSystem : public SystemServices {
 public:
  // Reads the machine's bootdeck.conf once, here.
  explicit HostSystem(const Machine& machine);

  DosVersion ReportedDosVersion() override;
  bool DosVersionIsSet() override;
  QString EnvironmentString(int index) override;
  QDateTime Now() override;
  QString GeneralDate(const QDateTime& when) override;
  bool HasRestartCommand() override { return !RestartCommand().isEmpty(); }
  bool RequestRestart() override;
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

 private:
  const Machine& machine_;
  MachineConfig config_;
  // Made at the first file that needs a copy.
  std::unique_ptr<EditedCopies> copies_;
  std::unique_ptr<EditingFolderClaim> editingClaim_;
  EditFailureHandler onEditFailure_;
};

}  // namespace bootdeck
