#include <QScreen>

#include "core/dos/DosError.h"
#include "core/settings/Preferences.h"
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

  Preferences preferences(profile_);
  const PreferenceRead<QString> defaultPath = preferences.DefaultPath();
  const QString path = defaultPath.value.value_or(QString());
  bool pathShown = true;
  if (defaultPath) {
    try {
      c_.directoryList->setPath(path);
    } catch (const DosError& error) {
      pathShown = false;
      ShowDirectoryFailure(error.number, path, error.HostDetails());
    }
  } else {
    ReportSettingsFailure(platform_.ui, defaultPath.failure, FailureWording::kGetProfileStringKey);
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

  const PreferenceRead<QString> defaultFilter = preferences.DefaultFilter();
  if (defaultFilter) {
    QString filter = *defaultFilter;
    if (filter.endsWith(QLatin1Char(';'))) filter[filter.size() - 1] = QLatin1Char(' ');
    c_.filterField->setText(filter);
  } else {
    ReportSettingsFailure(platform_.ui, defaultFilter.failure,
                          FailureWording::kGetProfileStringKey);
  }

  presets_.FillPresetList();
  presets_.SelectStartupPreset();
  presets_.MakeBackupPreset(kBackupPreset);
  loaded_ = true;
  TellMtoolsMissing();
}

void MainWindow::CentreOnScreen() {
  const QRect screenArea = screen()->geometry();
  move(screenArea.width() / 2 - frameGeometry().width() / 2,
       screenArea.height() / 2 - frameGeometry().height() / 2);
}

void MainWindow::LoadPreferences() {
  lineFeed_ = QStringLiteral("\n");
  DetectOperatingSystem();

  // Each preference is taken as it is read: a failure ends the step, and the ones after it
  // keep what they had.
  Preferences preferences(profile_);
  const auto loaded = [this](const auto& read, auto& flag) {
    if (!read) {
      ReportSettingsFailure(platform_.ui, read.failure, FailureWording::kGet);
      return false;
    }
    flag = *read;
    return true;
  };
  if (!loaded(preferences.Confirm(), confirm_)) return;
  if (!loaded(preferences.AutoExit(), autoExit_)) return;
  loaded(preferences.FileSelect(), fileSelect_);
}

int16_t MainWindow::DetectOperatingSystem() {
  dos_ = bootdeck::DetectOperatingSystem(platform_.system);
  return dos_.dosVersion;
}

// Saves the preferences; the first failure is reported and ends the step, and the window
// closes all the same.
void MainWindow::UnloadStep() {
  // A read that fails here is told as the write it stops.
  const auto failed = [this](const SettingsFailure& failure) {
    ReportSettingsFailure(platform_.ui, failure, FailureWording::kWrite);
  };
  const auto written = [&failed](const PreferenceWrite& write) {
    if (!write) failed(write.failure);
    return static_cast<bool>(write);
  };
  Preferences preferences(profile_);
  if (!written(preferences.WriteDefaultPath(c_.directoryList->path()))) return;
  if (!written(preferences.WriteDefaultFilter(c_.filterField->text()))) return;
  // Editor and EditorArgs are written back as read: a new file so gets their defaults.
  const PreferenceRead<QString> editor = preferences.Editor();
  if (!editor) return failed(editor.failure);
  if (!written(preferences.WriteEditor(*editor))) return;
  const PreferenceRead<int16_t> editorArgs = preferences.EditorArgs();
  if (!editorArgs) return failed(editorArgs.failure);
  if (!written(preferences.WriteEditorArgs(*editorArgs, NumberForm::kLeadingBlank))) return;
  if (!written(preferences.WritePreset(presets_.currentPreset(), NumberForm::kLeadingBlank))) {
    return;
  }
  if (!written(preferences.WriteConfirm(confirm_))) return;
  if (!written(preferences.WriteAutoExit(autoExit_))) return;
  written(preferences.WriteFileSelect(fileSelect_));
}

// A drive or directory that cannot be read: the lists stay where they were. details, the
// host path and the system's error, go into the box's details.
void MainWindow::ShowDirectoryFailure(DosErrorNumber dosError, const QString& path,
                                      const QString& details) {
  TellMtoolsMissing();  // the cause first
  platform_.ui.MsgBox(tr("Cannot open %1 - %2.").arg(path, ErrorDescription(dosError)),
                      BoxStyle::kExclamation, ApplicationTitle(), details);
}

// A drive inside a disk image that could not be read because mtools is missing: said once in
// the program's run, in a box of its own, as soon as the window meets it (the load step, a
// failed drive or folder, the window's activation after a command).
void MainWindow::TellMtoolsMissing() {
  const QString notice = platform_.machine.TakeMtoolsMissingNotice();
  if (!notice.isEmpty()) platform_.ui.MsgBox(notice, BoxStyle::kExclamation);
}

}  // namespace bootdeck
