#include <QApplication>

#include "core/dos/DosError.h"
#include "core/settings/SettingsKeys.h"
#include "gui/mainwindow/MainWindow.h"

namespace bootdeck {

namespace {

const QString kLiveAutoexec = QStringLiteral("c:\\autoexec.bat");
const QString kLiveConfig = QStringLiteral("c:\\config.sys");

}  // namespace

void MainWindow::OnUse() {
  const QString autoexec = c_.autoexecField->caption();
  const QString config = c_.configField->caption();
  // An empty field (nothing loaded into it since the start) names no file either.
  if (settings::IsPlaceholder(autoexec) || settings::IsPlaceholder(config) || autoexec.isEmpty() ||
      config.isEmpty()) {
    platform_.ui.MsgBox(
        QStringLiteral("Autoexec and Config require valid file names to perform Use."));
    return;
  }

  bool autoexecUsable = false;
  bool configUsable = false;
  if (!CheckUsable(autoexec, autoexecUsable) || !CheckUsable(config, configUsable)) return;
  if (!autoexecUsable || !configUsable) return;

  if (!CopyOverLiveFile(autoexec, kLiveAutoexec) || !CopyOverLiveFile(config, kLiveConfig)) return;

  if (autoExit_) {
    RequestRestart();
    return;
  }
  c_.infoPanel->setCaption(QStringLiteral("On E&xit:  ") + c_.presetList->currentText());
  c_.exitButton->show();
}

// Tells the user about a file that cannot be used. False when the command must end at once.
bool MainWindow::UseFailed(int dosError, const QString& path) {
  switch (dosError) {
    case DosErrorNumber::kFileNotFound:
    case DosErrorNumber::kPathNotFound:  // a missing folder: the file is just as missing
      platform_.ui.MsgBox(QStringLiteral("The file ") + path.toUpper() +
                              QStringLiteral(" could not be located. ") + lineFeed_ +
                              QStringLiteral("Use Aborted."),
                          MsgBoxFlag::kExclamation);
      return true;
    case DosErrorNumber::kFileAlreadyOpen:
      platform_.ui.MsgBox(QStringLiteral("Cannot copy an open file. Close it and try again."),
                          MsgBoxFlag::kExclamation);
      return false;
    default:
      platform_.ui.MsgBox(QStringLiteral("Error during Use: ") + QString::number(dosError) +
                              QStringLiteral(": ") + ErrorDescription(dosError) + lineFeed_ +
                              QStringLiteral("Please report this error to the Author."),
                          MsgBoxFlag::kStop);
      return false;
  }
}

// A file is usable when it exists and is not empty. Both files are checked, so two missing
// files give two messages; any other error ends the command (false).
bool MainWindow::CheckUsable(const QString& path, bool& usable) {
  try {
    usable = platform_.files.FileLen(path) > 0;
    return true;
  } catch (const DosError& error) {
    usable = false;
    return UseFailed(error.number, path);
  }
}

// Declining the question skips the copy and goes on; a failed copy ends the command.
bool MainWindow::CopyOverLiveFile(const QString& source, const QString& target) {
  if (confirm_ &&
      platform_.ui.MsgBox(QStringLiteral("Overwrite ") + target + QStringLiteral(" with ") +
                              source + QLatin1Char('?'),
                          MsgBoxFlag::kConfirmQuestion, QStringLiteral("Confirm")) != kAnswerYes) {
    return true;
  }
  try {
    platform_.files.FileCopy(source, target);
    return true;
  } catch (const DosError& error) {
    UseFailed(error.number, source);
    return false;
  }
}

void MainWindow::OnExitWin() {
  if (confirm_ &&
      platform_.ui.MsgBox(QStringLiteral("Exit Windows and Reboot?"), MsgBoxFlag::kConfirmQuestion,
                          QStringLiteral("Confirm")) != kAnswerYes) {
    return;
  }
  RequestRestart();
}

// The program ends with the session. Its unload step runs before the restart command, which
// may take drive C away (unmount it, boot an emulator from it); a refusal leaves the
// program open, and a later close saves the preferences again.
void MainWindow::RequestRestart() {
  constexpr int kRestartSystem = 67;
  // A window that has unloaded already (a termination request answered the question that
  // led here) requests nothing more.
  if (unloaded_) return;
  // Without a restart command nothing restarts: the copies made stay made, the program
  // stays open, and the user learns where to set one.
  if (!platform_.system.HasRestartCommand()) {
    platform_.ui.MsgBox(
        QStringLiteral(
            "No restart command is set for this machine. Add Restart= under [Machine] in ") +
            platform_.machine.ConfigFile() + QStringLiteral(" (see the README)."),
        MsgBoxFlag::kExclamation);
    return;
  }
  UnloadStep();
  if (!platform_.system.ExitWindows(kRestartSystem, 0)) return;
  unloaded_ = true;
  close();
}

}  // namespace bootdeck
