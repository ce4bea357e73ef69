#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>

#include "core/interfaces/SystemServices.h"

namespace bootdeck::testing {

// The system, scripted: a fixed DOS version, environment, clock and "General Date" text;
// restart requests and started programs are recorded, never carried out.
class ScriptedSystem : public SystemServices {
 public:
  struct Started {
    QString command;
    QStringList arguments;
  };

  DosVersion ReportedDosVersion() override { return version; }
  bool DosVersionIsSet() override { return versionSet; }
  QString EnvironmentString(int index) override {
    return index >= 1 && index <= environment.size() ? environment.at(index - 1) : QString();
  }
  QDateTime Now() override { return now; }
  QString GeneralDate(const QDateTime& when) override {
    return when.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
  }
  bool HasRestartCommand() override { return restartCommandSet; }
  bool MachineRunning() override { return machineRunning; }
  bool RequestRestart() override {
    ++restartRequests;
    if (onRestartRequest) onRestartRequest();
    return restartAccepted;
  }
  void StartProgram(const QString& command, const QStringList& arguments) override;
  void SetEditFailureHandler(EditFailureHandler handler) override {
    editFailure = std::move(handler);
  }
  void WriteBackEdits() override { ++editLooks; }
  void WriteBackEditsAtClose() override {
    ++editLooks;
    ++closingLooks;
  }

  DosVersion version{6, 22};  // MS-DOS 6.22
  bool versionSet = false;    // version is the platform's default
  QStringList environment{QStringLiteral("PATH=C:\\DOS"),
                          QStringLiteral("COMSPEC=C:\\COMMAND.COM")};
  QDateTime now{QDate(1994, 7, 4), QTime(12, 30, 0)};
  int restartRequests = 0;
  bool restartAccepted = true;
  bool restartCommandSet = true;
  bool machineRunning = false;  // the machine's emulator runs
  // Runs at the restart request (to look at the machine at that moment).
  std::function<void()> onRestartRequest;
  QList<Started> started;
  // DOS error number StartProgram throws (0 starts the program).
  int startError = 0;
  // The window's handler for failed write backs of edited copies, and how often it looked.
  EditFailureHandler editFailure;
  int editLooks = 0;
  int closingLooks = 0;  // of them, the ones made as the window ends
};

}  // namespace bootdeck::testing
