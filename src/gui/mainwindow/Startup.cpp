#include <QScreen>

#include "core/dos/DosError.h"
#include "core/dos/image/Mtools.h"
#include "core/settings/ConfirmPreference.h"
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
  if (profile_.Read(kPreferences, kDefaultPath, path) > 0) {
    try {
      c_.directoryList->setPath(path);
    } catch (const DosError& error) {
      pathShown = false;
      ShowDirectoryFailure(error.number, path, error.HostDetails());
    }
  } else {
    platform_.ui.MsgBox(QStringLiteral("Could not get profile string: ") + kDefaultPath.name);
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
  if (profile_.Read(kPreferences, kDefaultFilter, filter) > 0) {
    if (filter.endsWith(QLatin1Char(';'))) filter[filter.size() - 1] = QLatin1Char(' ');
    c_.filterField->setText(filter);
  } else {
    platform_.ui.MsgBox(QStringLiteral("Could not get profile string: ") + kDefaultFilter.name);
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

  const auto readFailed = [this](const TextKey& key) {
    settings::ShowCouldNotGet(platform_.ui, kPreferences, key.name);
  };
  const std::optional<bool> confirm = ReadConfirmPreference(profile_, platform_.ui);
  if (!confirm) return;
  confirm_ = *confirm;

  QString value;

  if (profile_.Read(kPreferences, kAutoExit, value) == 0) return readFailed(kAutoExit);
  autoExit_ = value.toUpper() == QStringLiteral("YES");

  if (profile_.Read(kPreferences, kFileSelect, value) == 0) return readFailed(kFileSelect);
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

  if (!write(kDefaultPath.name, c_.directoryList->path())) return;
  if (!write(kDefaultFilter.name, c_.filterField->text())) return;
  QString editor;
  if (profile_.Read(kPreferences, kEditor, editor) == 0) return writeFailed(kEditor.name);
  if (!write(kEditor.name, editor)) return;
  const int16_t editorArgs = profile_.Read(kPreferences, kEditorArgs);
  if (editorArgs == 0) return writeFailed(kEditorArgs.name);
  if (!write(kEditorArgs.name, MainWindowNumber(editorArgs))) return;
  if (!write(kPreset.name, MainWindowNumber(presets_.currentPreset()))) return;
  if (!write(kConfirm.name, confirm_ ? kYes : kNo)) return;
  if (!write(kAutoExit.name, autoExit_ ? kYes : kNo)) return;
  write(kFileSelect.name, fileSelect_ == FileSelectMode::kDrag ? kDrag : kClick);
}

// A drive or directory that cannot be read: the lists stay where they were. details, the
// host path and the system's error, go into the box's details.
void MainWindow::ShowDirectoryFailure(int dosError, const QString& path, const QString& details) {
  TellMtoolsMissing();  // the cause first
  platform_.ui.MsgBox(QStringLiteral("Cannot open ") + path + QStringLiteral(" - ") +
                          ErrorDescription(dosError) + QLatin1Char('.'),
                      MsgBoxFlag::kExclamation, ApplicationTitle(), details);
}

// A drive inside a disk image that could not be read because mtools is missing: said once in
// the program's run, in a box of its own, as soon as the window meets it (the load step, a
// failed drive or folder, the window's activation after a command).
void MainWindow::TellMtoolsMissing() {
  const QString notice = TakeMtoolsMissingNotice();
  if (!notice.isEmpty()) platform_.ui.MsgBox(notice, MsgBoxFlag::kExclamation);
}

}  // namespace bootdeck
