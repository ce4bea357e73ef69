#include "gui/mainwindow/MainWindow.h"

namespace bootdeck {

// Every control of the window is a drag target, so that leaving one for another is seen;
// the window itself refuses drops.
QHash<const QWidget*, DragFeedback> MainWindow::DragTargets() {
  QHash<const QWidget*, DragFeedback> targets;
  const auto add = [&](std::initializer_list<QWidget*> controls, DragFeedback feedback) {
    for (const QWidget* control : controls) targets.insert(control, feedback);
  };
  add({c_.autoexecField, c_.autoexecCaption, c_.configField, c_.configCaption},
      DragFeedback::kFieldIcon);
  add({c_.editButton, c_.saveAsButton, c_.deleteButton}, DragFeedback::kCommandIcon);
  add({c_.fileList, c_.fileListFrame, c_.presetFrame}, DragFeedback::kFileIcon);
  for (QRadioButton* element : c_.presetButtons) targets.insert(element, DragFeedback::kFileIcon);
  add({c_.descriptionsCaption, c_.directoryList, c_.driveList, c_.filterField, this, c_.labelField,
       c_.logoBox, c_.presetList},
      DragFeedback::kNoDrop);
  add({c_.fileTypeFrame, c_.drivePathFrame, c_.logoPicture, c_.labelEntry, c_.setBox,
       c_.descriptionEntry, c_.clearButton, c_.setupButton, c_.aboutButton, c_.useButton,
       c_.exitButton, c_.closeButton, c_.helpButton, c_.statusPanel, c_.infoPanel, c_.dragMarker,
       c_.noDragIconLabel},
      DragFeedback::kNone);
  return targets;
}

// A drop acts on the selected file, so without one there is nothing to drag: the commands
// would otherwise act on the preset's files (a drop on Delete would delete them). A press of
// another button while a drag is on belongs to that drag.
void MainWindow::OnFileMouseDown(Qt::MouseButton, const QPoint& pos) {
  const QString name = c_.fileList->fileName();
  if (fileSelect_ != FileSelectMode::kDrag || drag_.dragging() || name.isEmpty()) return;
  drag_.Start(pos, name);
}

void MainWindow::OnDrop(QWidget* target) {
  if (target == c_.autoexecField || target == c_.autoexecCaption) {
    AssignToField(c_.autoexecField);
  } else if (target == c_.configField || target == c_.configCaption) {
    AssignToField(c_.configField);
  } else if (target == c_.presetFrame || IsPresetButton(target)) {
    PatternAssignment();
  } else if (target == c_.editButton) {
    OnEdit();
  } else if (target == c_.saveAsButton) {
    OnSaveAs();
  } else if (target == c_.deleteButton) {
    OnDelete();
  }
}

bool MainWindow::IsPresetButton(const QWidget* widget) const {
  return std::find(c_.presetButtons.begin(), c_.presetButtons.end(), widget) !=
         c_.presetButtons.end();
}

}  // namespace bootdeck
