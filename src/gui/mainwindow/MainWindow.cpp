#include "gui/mainwindow/MainWindow.h"

#include <QCloseEvent>

namespace bootdeck {

MainWindow::MainWindow(const Platform& platform, ModalForms& forms)
    : platform_(platform),
      forms_(forms),
      profile_(platform.profile),
      c_(BuildMainWindowLayout(this, platform.files)),
      presets_(c_, platform, profile_, dos_, lineFeed_),
      drag_(this, c_.fileList, c_.dragMarker, DragTargets()) {
  ConnectEvents();
  BuildUseMenu();
  platform_.system.SetEditFailureHandler([this](const QString& dosPath, const DosError& error) {
    ShowEditWriteBackFailure(dosPath, error);
  });
}

MainWindow::~MainWindow() {
  platform_.system.SetEditFailureHandler({});
}

// Every handler is connected directly: a handler that sets a control relies on that
// control's own handler running at once, inside the setting call.
void MainWindow::ConnectEvents() {
  connect(c_.driveList, &DriveListBox::driveChanged, this, &MainWindow::OnDriveChange);
  connect(c_.driveList, &DriveListBox::accessFailed, this, &MainWindow::ShowDirectoryFailure);
  connect(c_.directoryList, &DirListBox::pathChanged, this, &MainWindow::OnDirChange);
  connect(c_.directoryList, &DirListBox::accessFailed, this, &MainWindow::ShowDirectoryFailure);
  connect(c_.filterField, &QLineEdit::textChanged, this, &MainWindow::OnFilterChange);
  connect(c_.fileList, &FileListBox::fileClicked, this, &MainWindow::OnFileClick);
  connect(c_.fileList, &FileListBox::fileDoubleClicked, this, &MainWindow::OnFileDoubleClick);
  connect(c_.fileList, &FileListBox::mouseButtonDown, this, &MainWindow::OnFileMouseDown);
  connect(&drag_, &DragController::dropped, this, &MainWindow::OnDrop);

  connect(c_.useButton, &QPushButton::clicked, this, &MainWindow::OnUse);
  connect(c_.exitButton, &QPushButton::clicked, this, &MainWindow::OnExitWin);
  connect(c_.closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(c_.editButton, &QPushButton::clicked, this, &MainWindow::OnEdit);
  connect(c_.saveAsButton, &QPushButton::clicked, this, &MainWindow::OnSaveAs);
  connect(c_.deleteButton, &QPushButton::clicked, this, &MainWindow::OnDelete);
  connect(c_.clearButton, &QPushButton::clicked, this, &MainWindow::OnClear);
  connect(c_.setupButton, &QPushButton::clicked, this, &MainWindow::OnSetup);
  connect(c_.aboutButton, &QPushButton::clicked, this, &MainWindow::OnAbout);
  connect(c_.helpButton, &QPushButton::clicked, this, &MainWindow::OnHelp);
}

// The unload step runs once, however the window is closed: the Close button, the window's
// own close command, a termination signal, or the end after a restart request.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!unloaded_) {
    unloaded_ = true;
    // What an editor saved a moment ago, before the watch settled, still goes into its image,
    // and so does a save the image refused before.
    platform_.system.WriteBackEditsAtClose();
    // A window closed before its load step has finished has not loaded what it would save.
    if (!loaded_) return event->accept();
    drag_.Cancel();
    UnloadStep();
  }
  event->accept();
}

// Files made or changed elsewhere (in the editor, say) show up when the user comes back; what
// an editor saved into a copy of a file inside a disk image goes into the image first.
void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    platform_.system.WriteBackEdits();
    RefreshFileList();
    TellMtoolsMissing();
  }
  QWidget::changeEvent(event);
}

}  // namespace bootdeck
