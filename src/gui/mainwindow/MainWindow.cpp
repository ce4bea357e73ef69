#include "gui/mainwindow/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

namespace bootdeck {

MainWindow::MainWindow(const Platform& platform)
    : platform_(platform),
      profile_(platform.profile, platform.ui),
      c_(BuildMainWindowLayout(this, platform.files)),
      presets_(c_, platform, profile_, dos_, lineFeed_) {
  controlSet_ = {c_.fileTypeFrame,  c_.fileListFrame,    c_.drivePathFrame,
                 c_.presetFrame,    c_.logoBox,          c_.logoPicture,
                 c_.fileList,       c_.filterField,      c_.directoryList,
                 c_.driveList,      c_.autoexecCaption,  c_.autoexecField,
                 c_.configCaption,  c_.configField,      c_.descriptionsCaption,
                 c_.labelField,     c_.labelEntry,       c_.setBox,
                 c_.presetList,     c_.descriptionEntry, c_.editButton,
                 c_.saveAsButton,   c_.deleteButton,     c_.clearButton,
                 c_.setupButton,    c_.aboutButton,      c_.useButton,
                 c_.exitButton,     c_.closeButton,      c_.helpButton,
                 c_.statusPanel,    c_.infoPanel,        c_.dragMarker,
                 c_.noDragIconLabel};
  for (QRadioButton* element : c_.presetButtons) controlSet_.insert(element);
  ConnectEvents();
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
    EndDrag();
    UnloadStep();
  }
  event->accept();
}

// Files made or changed elsewhere (in the editor, say) show up when the user comes back.
void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshFileList();
  QWidget::changeEvent(event);
}

// While a file is dragged, every mouse move, press and the release anywhere in the window
// belong to the drag; the file list must not move its selection under the dragged file.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (dragging_) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      return true;
    }
    if (event->type() == QEvent::MouseMove) {
      DragMovedTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const QPoint where = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      EndDrag();
      DropAt(where);
      return false;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace bootdeck
