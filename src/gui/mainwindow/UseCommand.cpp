#include <QAction>
#include <QApplication>
#include <QMenu>

#include "core/dos/DosError.h"
#include "core/settings/SettingsKeys.h"
#include "core/use/BootCheck.h"
#include "core/use/LivePair.h"
#include "core/use/MsdosSys.h"
#include "core/use/PairReview.h"
#include "core/use/Restart.h"
#include "core/use/UndoLastUse.h"
#include "core/use/UseLivePair.h"
#include "core/use/UseMessages.h"
#include "gui/mainwindow/MainWindow.h"

namespace bootdeck {

// The Use button's own menu (its context menu) and Ctrl+Z for the undo, which works
// wherever the focus is in the window but in a text box, which keeps Ctrl+Z for its own
// undo.
void MainWindow::BuildUseMenu() {
  useMenu_ = new QMenu(this);
  useMenu_->setObjectName(QStringLiteral("useMenu"));
  QAction* undo = useMenu_->addAction(tr("Undo Last Use"), this, &MainWindow::OnUndo);
  undo->setObjectName(QStringLiteral("undoAction"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  undo->setShortcutContext(Qt::WindowShortcut);
  addAction(undo);
  useMenu_->addAction(tr("Redo Last Undo"), this, &MainWindow::OnRedo)
      ->setObjectName(QStringLiteral("redoAction"));
  useMenu_->addAction(tr("Show Changes"), this, &MainWindow::OnShowChanges)
      ->setObjectName(QStringLiteral("showChangesAction"));
  useMenu_->addAction(tr("Check Files"), this, &MainWindow::OnCheckFiles)
      ->setObjectName(QStringLiteral("checkFilesAction"));
  c_.useButton->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(c_.useButton, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { useMenu_->popup(c_.useButton->mapToGlobal(pos)); });
}

void MainWindow::OnUse() {
  UseRequest request;
  request.autoexec = c_.autoexecField->caption();
  request.config = c_.configField->caption();
  request.preset = presets_.currentPreset();
  request.label = c_.labelField->caption();
  request.confirm = confirm_;
  if (request.preset != settings::kManualPreset) {
    request.bootGui = PresetBootGui(profile_, request.preset);
  }
  if (!UseLivePair(platform_, request)) return;

  if (autoExit_) {
    RequestRestart();
    return;
  }
  const QString caption = tr("On E&xit:  %1").arg(c_.presetList->currentText());
  c_.infoPanel->setCaption(caption);
  c_.exitButton->show();
  if (const std::optional<HistoryEntry> change = ChangeInEffect(platform_.machine)) {
    useCaptions_.insert(change->name, caption);
  }
}

// The undo and the redo restart nothing.
void MainWindow::OnUndo() {
  if (UndoLastUse(platform_)) ShowPendingUse();
}

void MainWindow::OnRedo() {
  if (RedoLastUndo(platform_)) ShowPendingUse();
}

void MainWindow::ShowPendingUse() {
  const std::optional<HistoryEntry> change = ChangeInEffect(platform_.machine);
  const auto pending = change ? useCaptions_.constFind(change->name) : useCaptions_.cend();
  if (pending == useCaptions_.cend()) {
    c_.infoPanel->setCaption(QString());
    c_.exitButton->hide();
    return;
  }
  c_.infoPanel->setCaption(*pending);
  c_.exitButton->show();
}

void MainWindow::OnShowChanges() {
  const QString autoexec = c_.autoexecField->caption();
  const QString config = c_.configField->caption();
  if (!SelectionUsable(platform_, autoexec, config)) return;
  const std::optional<PairSelection> pair = ReadPairSelection(platform_, autoexec, config);
  if (!pair) return;
  try {
    const LiveFiles live = LivePairFor(platform_);
    platform_.ui.MsgBox(tr("The changes that Use makes to %1.").arg(JoinFileNames(FilesOf(live))),
                        BoxStyle::kInformation, ApplicationTitle(), PairChanges(platform_, *pair));
  } catch (const DosError& error) {
    ReportUseError(platform_.ui, error.number, error.hostPath, error.HostDetails());
  }
}

void MainWindow::OnCheckFiles() {
  CheckPairFiles(platform_, c_.autoexecField->caption(), c_.configField->caption(),
                 presets_.currentPreset());
}

void MainWindow::OnExitWin() {
  if (confirm_ && platform_.ui.MsgBox(tr("Exit Windows and Reboot?"), BoxStyle::kConfirmQuestion,
                                      tr("Confirm")) != BoxAnswer::kYes) {
    return;
  }
  RequestRestart();
}

// The program ends with the session. Its unload step runs before the restart command, which
// may take drive C away (unmount it, boot an emulator from it); a refusal leaves the
// program open, and a later close saves the preferences again.
void MainWindow::RequestRestart() {
  // A window that has unloaded already (a termination request answered the question that
  // led here) requests nothing more.
  if (unloaded_) return;
  // Without a restart command nothing restarts: the copies made stay made, the program
  // stays open, and the user learns where to set one.
  if (!CanRestart(platform_)) return;
  // The close that follows writes back nothing more: an editor's save into a copy of a file
  // inside an image goes in now, before the restart command may boot the emulator from it.
  platform_.system.WriteBackEditsAtClose();
  UnloadStep();
  // Unloaded while the restart command runs: a termination request that closes the window
  // meanwhile must not write drive C again.
  unloaded_ = true;
  if (!RestartMachine(platform_)) {
    unloaded_ = false;
    return;
  }
  close();
}

}  // namespace bootdeck
