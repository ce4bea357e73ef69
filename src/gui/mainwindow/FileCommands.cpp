#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/editor/ConfirmedEditors.h"
#include "core/settings/Preferences.h"
#include "core/settings/ProfileMessages.h"
#include "core/settings/SettingsKeys.h"
#include "gui/mainwindow/MainWindow.h"

namespace bootdeck {

namespace {

const char* const kConfirmTitle = QT_TRANSLATE_NOOP("bootdeck::MainWindow", "Confirm");
const char* const kInvalidFileName =
    QT_TRANSLATE_NOOP("bootdeck::MainWindow", "Please specify a valid file name.");
const char* const kOpenFile =
    QT_TRANSLATE_NOOP("bootdeck::MainWindow", "Cannot copy an open file. Close it and try again.");

QString WithoutLeadingBlanks(const QString& text) {
  qsizetype first = 0;
  while (first < text.size() && text.at(first) == QLatin1Char(' ')) ++first;
  return text.mid(first);
}

}  // namespace

void MainWindow::OnEdit() {
  settings::Preferences preferences(profile_);
  const settings::PreferenceRead<QString> editorRead = preferences.Editor();
  if (!editorRead) {
    return settings::ReportSettingsFailure(platform_.ui, editorRead.failure,
                                           settings::FailureWording::kGet);
  }
  const QString& editor = *editorRead;
  const settings::PreferenceRead<int16_t> editorArgsRead = preferences.EditorArgs();
  if (!editorArgsRead) {
    return settings::ReportSettingsFailure(platform_.ui, editorArgsRead.failure,
                                           settings::FailureWording::kGetProfile);
  }
  const int16_t editorArgs = *editorArgsRead;

  // Each file goes to the editor as one argument of its own, whatever its name holds.
  QStringList files;
  if (presets_.currentPreset() == settings::kManualPreset) {
    if (!c_.fileList->fileName().isEmpty()) files.append(SelectedFilePath());
  } else {
    int left = editorArgs;
    const QString autoexec = c_.autoexecField->caption();
    const QString config = c_.configField->caption();
    if (!settings::IsPlaceholder(autoexec)) {
      files.append(autoexec);
      --left;
    }
    if (left > 0 && !settings::IsPlaceholder(config)) files.append(config);
  }
  if (files.isEmpty()) return;

  // The settings file is on a drive that DOS software can write: its Editor runs on this host
  // only once the user has said so here.
  if (!IsEditorConfirmed(platform_.machine, editor)) {
    if (platform_.ui.MsgBox(tr("Start the editor %1 named in the settings file?").arg(editor),
                            BoxStyle::kConfirmQuestion, tr(kConfirmTitle)) != BoxAnswer::kYes) {
      return;
    }
    // A list that cannot be written only means the question comes again next time.
    ConfirmEditor(platform_.machine, editor);
  }

  try {
    platform_.system.StartProgram(editor, files);
  } catch (const DosError& error) {
    if (error.number == DosErrorNumber::FileNotFound) {
      platform_.ui.MsgBox(tr("Cannot locate your editor.  Check Setup and try again."),
                          BoxStyle::kOkOnly, ApplicationTitle(), error.HostDetails());
    } else {
      platform_.ui.MsgBox(tr("Error during Edit: %1. Please report this error to the Author.")
                              .arg(Number(error.number)),
                          BoxStyle::kOkOnly, ApplicationTitle(), error.HostDetails());
    }
  }
  RefreshFileList();
  c_.statusPanel->setCaption(QString());
}

void MainWindow::OnSaveAs() {
  const QString name = c_.fileList->fileName();
  if (name.isEmpty()) return;

  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  const QString defaultText = dot >= 0 ? name.left(dot + 1).toUpper() : QString();
  const QString answer = platform_.ui.InputBox(
      tr("Enter a new file name for %1.  ").arg(name.toUpper()) + lineFeed_ + lineFeed_ +
          tr("NOTE:  You may have to adjust the filter to see this new file."),
      tr("SaveAs"), defaultText);
  if (answer.isEmpty() || answer == name) return;
  if (!IsEightDotThreeName(answer)) {
    platform_.ui.MsgBox(tr(kInvalidFileName), BoxStyle::kExclamation);
    return;
  }

  QString target = c_.fileList->path();
  if (!target.endsWith(QLatin1Char('\\'))) target += QLatin1Char('\\');
  target += answer;

  const auto failed = [this](const DosError& error) {
    platform_.ui.MsgBox(
        tr(error.number == DosErrorNumber::FileAlreadyOpen ? kOpenFile : kInvalidFileName),
        BoxStyle::kExclamation, ApplicationTitle(), error.HostDetails());
  };

  qint64 length = 0;
  try {
    length = platform_.files.FileSize(target);
  } catch (const DosError& error) {
    if (error.number != DosErrorNumber::FileNotFound) {
      failed(error);
      return;
    }
  }

  // An existing file is never replaced unasked, whatever the Confirm preference says; Info
  // shows what would be lost while the question is open.
  if (length > 0) {
    c_.infoPanel->setCaption(QStringLiteral(" ") + WithoutLeadingBlanks(answer) +
                             QStringLiteral("  ") + FileInfoText(target));
    const BoxAnswer reply = platform_.ui.MsgBox(tr("Overwrite %1?").arg(target),
                                                BoxStyle::kConfirmQuestion, tr(kConfirmTitle));
    c_.infoPanel->setCaption(QString());
    if (reply != BoxAnswer::kYes) return;
  }

  try {
    platform_.files.FileCopy(SelectedFilePath(), target);
  } catch (const DosError& error) {
    failed(error);
    return;
  }
  RefreshFileList();
}

void MainWindow::OnDelete() {
  if (presets_.currentPreset() == settings::kManualPreset) {
    // With no file selected the question would name no file: there is nothing to delete.
    if (c_.fileList->fileName().isEmpty()) return;
    DeleteOneFile(SelectedFilePath());
    return;
  }
  // The fields are used as they stand: a placeholder is offered too, and then not found.
  const bool autoexecDeleted = DeleteOneFile(c_.autoexecField->caption());
  const bool configDeleted = DeleteOneFile(c_.configField->caption());
  if (autoexecDeleted && configDeleted) presets_.ClearOperation();
}

// True when the file is gone by this command.
bool MainWindow::DeleteOneFile(const QString& path) {
  if (confirm_ && platform_.ui.MsgBox(tr("Delete %1?").arg(path), BoxStyle::kConfirmQuestion,
                                      tr(kConfirmTitle)) != BoxAnswer::kYes) {
    platform_.ui.MsgBox(tr("%1 was not deleted.").arg(path), BoxStyle::kExclamation,
                        tr(kConfirmTitle));
    return false;
  }
  bool deleted = true;
  try {
    platform_.files.Remove(path);
  } catch (const DosError& error) {
    deleted = false;
    if (error.number == DosErrorNumber::FileNotFound) {
      platform_.ui.MsgBox(tr("Sorry, the file %1 could not be found.").arg(path),
                          BoxStyle::kExclamation, tr(kConfirmTitle), error.HostDetails());
    } else {
      platform_.ui.MsgBox(
          tr("Error Deleting: %1 : %2 : %3")
              .arg(path, QString::number(Number(error.number)), error.Description()),
          BoxStyle::kExclamation, tr(kConfirmTitle), error.HostDetails());
    }
  }
  // Also after a failure: a file that vanished elsewhere leaves the list.
  RefreshFileList();
  return deleted;
}

// An edited copy of a file inside a disk image that could not go back into the image: the
// messages of a failed copy and of a failed Edit, the file's DOS path in the details.
void MainWindow::ShowEditWriteBackFailure(const QString& dosPath, const DosError& error) {
  QString details = dosPath;
  if (!error.HostDetails().isEmpty()) details += QLatin1Char('\n') + error.HostDetails();
  if (error.number == DosErrorNumber::FileAlreadyOpen) {
    platform_.ui.MsgBox(tr(kOpenFile), BoxStyle::kExclamation, ApplicationTitle(), details);
  } else {
    platform_.ui.MsgBox(tr("Error during Edit: %1. Please report this error to the Author.")
                            .arg(Number(error.number)),
                        BoxStyle::kOkOnly, ApplicationTitle(), details);
  }
  RefreshFileList();
}

void MainWindow::OnClear() {
  presets_.ClearOperation();
}

}  // namespace bootdeck
