#include <QScreen>

#include "core/dos/DosError.h"
#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"
#include "core/system/DosDetection.h"
#include "gui/mainwindow/MainWindow.h"

namespace bootdeck {

using namespace settings;

void MainWindow::Load() {
  CentreOnScreen();
  profile_.SetProfileFile(kFileName);
  setWindowTitle(QStringLiteral("Bootdeck"));
  LoadPreferences();

  QString path;
  bool pathShown = true;
  if (profile_.ReadProfileString(kPreferences, kDefaultPath, kDefaultPathDefault, path,
                                 kPathMaxLength) > 0) {
    try {
      c_.directoryList->setPath(path);
    } catch (const DosError& error) {
      pathShown = false;
      ShowDirectoryFailure(error.number, path, error.HostDetails());
    }
  } else {
    platform_.ui.MsgBox(QStringLiteral("Could not get profile string: ") + kDefaultPath);
  }

  // A DefaultPath that cannot be shown has been reported once already, and the lists stay
  // where they were: a drive of its own would move them to that drive's root.
  if (pathShown) {
    const QString drive = path.contains(QLatin1Char(':')) ? path.left(1) : QStringLiteral("C");
    try {
      c_.driveList->setDrive(drive);
    } catch (const DosError& error) {
      ShowDirectoryFailure(error.number, drive + QLatin1Char(':'), error.HostDetails());
    }
  }

  QString filter;
  if (profile_.ReadProfileString(kPreferences, kDefaultFilter, kDefaultFilterDefault, filter,
                                 kPathMaxLength) > 0) {
    if (filter.endsWith(QLatin1Char(';'))) filter[filter.size() - 1] = QLatin1Char(' ');
    c_.filterField->setText(filter);
  } else {
    platform_.ui.MsgBox(QStringLiteral("Could not get profile string: ") + kDefaultFilter);
  }

  presets_.FillPresetList();
  presets_.SelectStartupPreset();
  presets_.MakeBackupPreset(kBackupPreset);
  loaded_ = true;
}

void MainWindow::CentreOnScreen() {
  const QRect screenArea = screen()->geometry();
  move(screenArea.width() / 2 - frameGeometry().width() / 2,
       screenArea.height() / 2 - frameGeometry().height() / 2);
}

void MainWindow::LoadPreferences() {
  lineFeed_ = QStringLiteral("\n");
  DetectOperatingSystem();

  const auto readFailed = [this](const QString& key) {
    settings::ShowCouldNotGet(platform_.ui, kPreferences, key);
  };
  QString value;
  if (profile_.ReadProfileString(kPreferences, kConfirm, kConfirmDefault, value, kYesNoMaxLength) ==
      0) {
    return readFailed(kConfirm);
  }
  confirm_ = value.toUpper() != QStringLiteral("NO");

  if (profile_.ReadProfileString(kPreferences, kAutoExit, kAutoExitDefault, value,
                                 kYesNoMaxLength) == 0) {
    return readFailed(kAutoExit);
  }
  autoExit_ = value.toUpper() == QStringLiteral("YES");

  if (profile_.ReadProfileString(kPreferences, kFileSelect, kFileSelectDefault, value,
                                 kFileSelectMaxLength) == 0) {
    return readFailed(kFileSelect);
  }
  fileSelect_ =
      value.toUpper() == QStringLiteral("CLICK") ? FileSelectMode::kClick : FileSelectMode::kDrag;
}

int16_t MainWindow::DetectOperatingSystem() {
  dos_ = bootdeck::DetectOperatingSystem(platform_.system);
  return dos_.dosVersion;
}

// Saves the preferences; the first failure is reported and ends the step, and the window
// closes all the same.
void MainWindow::UnloadStep() {
  const auto writeFailed = [this](const QString& key) {
    settings::ShowCouldNotWrite(platform_.ui, kPreferences, key);
  };
  const auto write = [&](const QString& key, const QString& value) {
    if (profile_.WriteProfileEntry(kPreferences, key, value) != 0) return true;
    writeFailed(key);
    return false;
  };

  if (!write(kDefaultPath, c_.directoryList->path())) return;
  if (!write(kDefaultFilter, c_.filterField->text())) return;
  QString editor;
  if (profile_.ReadProfileString(kPreferences, kEditor, kEditorDefault, editor, kPathMaxLength) ==
      0) {
    return writeFailed(kEditor);
  }
  if (!write(kEditor, editor)) return;
  const int16_t editorArgs = profile_.ReadProfileInt(kPreferences, kEditorArgs, kEditorArgsDefault);
  if (editorArgs == 0) return writeFailed(kEditorArgs);
  if (!write(kEditorArgs, MainWindowNumber(editorArgs))) return;
  if (!write(kPreset, MainWindowNumber(presets_.currentPreset()))) return;
  if (!write(kConfirm, confirm_ ? kYes : kNo)) return;
  if (!write(kAutoExit, autoExit_ ? kYes : kNo)) return;
  write(kFileSelect, fileSelect_ == FileSelectMode::kDrag ? kDrag : kClick);
}

// A drive or directory that cannot be read: the lists stay where they were. details, the
// host path and the system's error, go into the box's details.
void MainWindow::ShowDirectoryFailure(int dosError, const QString& path, const QString& details) {
  platform_.ui.MsgBox(QStringLiteral("Cannot open ") + path + QStringLiteral(" - ") +
                          ErrorDescription(dosError) + QLatin1Char('.'),
                      MsgBoxFlag::kExclamation, ApplicationTitle(), details);
}

}  // namespace bootdeck
