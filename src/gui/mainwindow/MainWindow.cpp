#include "gui/mainwindow/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

namespace bootdeck {

MainWindow::MainWindow(const Platform& platform)
    : platform_(platform), profile_(platform.profile, platform.ui), presetMap_{0} {
  setObjectName(QStringLiteral("Bootdeck"));
  c_ = BuildMainWindowLayout(this, platform.files);
  controlSet_ = {
      c_.Frame3D1,    c_.Frame3D2,     c_.Frame3D3,     c_.Frame3D4,    c_.logoBox,
      c_.Picture1,    c_.File1,        c_.Filter,       c_.Dir1,        c_.Drive1,
      c_.AutoLabel,   c_.Autoexec,     c_.ConfigLabel,  c_.Config,      c_.DescLabel,
      c_.Label,       c_.LabelEntry,   c_.setBox,       c_.Presets,     c_.DescriptionEntry,
      c_.editButton,  c_.saveAsButton, c_.deleteButton, c_.clearButton, c_.setupButton,
      c_.aboutButton, c_.useButton,    c_.exitButton,   c_.closeButton, c_.helpButton,
      c_.Status,      c_.Info,         c_.Label1,       c_.Label2};
  for (QRadioButton* element : c_.Option3D1) controlSet_.insert(element);
  ConnectEvents();
}

// Every handler is connected directly: a handler that sets a control relies on that
// control's own handler running at once, inside the setting call.
void MainWindow::ConnectEvents() {
  for (int element = 0; element < static_cast<int>(c_.Option3D1.size()); ++element) {
    connect(c_.Option3D1[element], &QRadioButton::toggled, this, [this, element](bool on) {
      if (on) OnPresetButtonClick(element);
    });
  }
  connect(c_.setBox, &QCheckBox::toggled, this, [this] { OnSetBoxClick(); });
  connect(c_.Presets, &QComboBox::activated, this, &MainWindow::OnPresetListPick);

  connect(c_.Drive1, &DriveListBox::driveChanged, this, &MainWindow::OnDriveChange);
  connect(c_.Drive1, &DriveListBox::accessFailed, this, &MainWindow::ShowDirectoryFailure);
  connect(c_.Dir1, &DirListBox::pathChanged, this, &MainWindow::OnDirChange);
  connect(c_.Dir1, &DirListBox::accessFailed, this, &MainWindow::ShowDirectoryFailure);
  connect(c_.Filter, &QLineEdit::textChanged, this, &MainWindow::OnFilterChange);
  connect(c_.File1, &FileListBox::fileClicked, this, &MainWindow::OnFileClick);
  connect(c_.File1, &FileListBox::fileDoubleClicked, this, &MainWindow::OnFileDoubleClick);
  connect(c_.File1, &FileListBox::mouseButtonDown, this, &MainWindow::OnFileMouseDown);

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
