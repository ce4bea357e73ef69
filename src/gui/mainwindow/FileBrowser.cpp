#include "core/dos/DosError.h"
#include "core/settings/SettingsKeys.h"
#include "core/use/PresetAssignment.h"
#include "gui/mainwindow/MainWindow.h"

namespace bootdeck {

// A drive of its own keeps the directory the list already shows on it: the drive's
// current directory.
void MainWindow::OnDriveChange(const QString& drive) {
  if (c_.directoryList->path().left(1).compare(drive.left(1), Qt::CaseInsensitive) == 0) return;
  try {
    c_.directoryList->setPath(drive);
  } catch (const DosError& error) {
    ShowDirectoryFailure(error.number, drive, error.HostDetails());
    try {
      c_.driveList->setDrive(
          c_.directoryList->path());  // back to the drive the directory list is on
    } catch (const DosError&) {
    }
  }
}

void MainWindow::OnDirChange(const QString& path) {
  try {
    // The directory list has just read this folder: its files need no second look.
    if (c_.directoryList->listedFolder().path == path) {
      c_.fileList->showFolder(c_.directoryList->listedFolder());
    } else {
      c_.fileList->setPath(path);
    }
  } catch (const DosError& error) {
    ShowDirectoryFailure(error.number, path, error.HostDetails());
  }
}

void MainWindow::OnFilterChange(const QString& text) {
  if (text.isEmpty()) {
    c_.filterField->setText(QStringLiteral("*.*"));
  } else if (!text.endsWith(QLatin1Char(';'))) {
    c_.fileList->setPattern(text);
  }
}

void MainWindow::OnFileClick() {
  c_.statusPanel->setCaption(QStringLiteral(" ") + c_.fileList->fileName() + QStringLiteral("  ") +
                             FileInfoText(SelectedFilePath()));
  presets_.SelectElement(settings::kManualPreset);
}

void MainWindow::OnFileDoubleClick() {
  PatternAssignment();
}

bool MainWindow::AcceptanceCheck() {
  const std::optional<QString> refusal = AcceptanceRefusal(dos_.kind, c_.fileList->fileName());
  if (refusal) platform_.ui.MsgBox(*refusal, BoxStyle::kExclamation);
  return !refusal;
}

// CONFIG.BAT goes to Autoexec by its extension, AUTOEXEC.SYS by its name: the tests run in
// this order.
void MainWindow::PatternAssignment() {
  if (c_.fileList->fileName().isEmpty() || !AcceptanceCheck()) return;
  const QString name = c_.fileList->fileName().toUpper();
  const QString extension = FileTypeOf(name);
  if (extension == QStringLiteral("BAT") || name.startsWith(QStringLiteral("AUTO"))) {
    c_.autoexecField->setCaption(SelectedFilePath());
  } else if (extension == QStringLiteral("SYS") || name.startsWith(QStringLiteral("CON"))) {
    c_.configField->setCaption(SelectedFilePath());
  }
}

// A direct drop on a field does not look at the name's pattern.
void MainWindow::AssignToField(Panel3D* field) {
  if (c_.fileList->fileName().isEmpty() || !AcceptanceCheck()) return;
  field->setCaption(SelectedFilePath());
}

QString MainWindow::SelectedFilePath() const {
  QString path = c_.fileList->path();
  if (!path.endsWith(QLatin1Char('\\'))) path += QLatin1Char('\\');
  return path + c_.fileList->fileName();
}

QString MainWindow::FileInfoText(const QString& path) const {
  try {
    const qint64 length = platform_.files.FileSize(path);
    const QDateTime changed = platform_.files.FileDateTime(path);
    const QString text =
        tr("%1 bytes %2").arg(QString::number(length), platform_.system.GeneralDate(changed));
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == QLatin1Char(' ')) ++first;
    return text.mid(first);
  } catch (const DosError&) {
    return QString();
  }
}

void MainWindow::RefreshFileList() {
  c_.fileList->refresh();
}

}  // namespace bootdeck
