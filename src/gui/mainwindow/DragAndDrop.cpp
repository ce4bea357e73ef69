#include <QApplication>
#include <QCursor>
#include <QPainter>

#include "gui/layouts/Icons.h"
#include "gui/mainwindow/MainWindow.h"

namespace bootdeck {

namespace {

// The plain drag outline: the dragged marker's frame, as dragging shows it without an icon.
QCursor OutlineCursor(const QSize& size) {
  QPixmap outline(size);
  outline.fill(Qt::transparent);
  QPainter painter(&outline);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.drawRect(outline.rect().adjusted(0, 0, -1, -1));
  return QCursor(outline, 0, 0);
}

}  // namespace

// A drop acts on the selected file, so without one there is nothing to drag: the commands
// would otherwise act on the preset's files (a drop on Delete would delete them). A press of
// another button while a drag is on belongs to that drag.
void MainWindow::OnFileMouseDown(Qt::MouseButton, const QPoint& pos) {
  if (fileSelect_ != FileSelectMode::kDrag || dragging_ || c_.fileList->fileName().isEmpty())
    return;
  StartDrag(pos);
}

void MainWindow::StartDrag(const QPoint& pos) {
  // The marker goes next to the pointer, as the original program placed it.
  const QFontMetrics metrics(font());
  const QPoint listOrigin = c_.fileList->mapTo(this, QPoint(0, 0));
  c_.dragMarker->move(listOrigin.x() + metrics.horizontalAdvance(c_.fileList->fileName()),
                      listOrigin.y() + pos.y() + metrics.height());

  dragging_ = true;
  dragIcon_ = DragFeedback::kNone;
  noDrop_ = false;
  dragTarget_ = nullptr;
  QApplication::setOverrideCursor(OutlineCursor(c_.dragMarker->size()));
  qApp->installEventFilter(this);
  DragMovedTo(c_.fileList->mapToGlobal(pos));
}

void MainWindow::DragMovedTo(const QPoint& globalPos) {
  QWidget* target = DragTargetAt(globalPos);
  if (target == dragTarget_) return;  // nothing happens while moving within a control
  if (dragTarget_) DragLeave(dragTarget_);
  dragTarget_ = target;
  if (target) DragEnter(target);
}

void MainWindow::DropAt(const QPoint& globalPos) {
  QWidget* target = DragTargetAt(globalPos);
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

void MainWindow::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (dragTarget_) DragLeave(dragTarget_);
  dragTarget_ = nullptr;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
}

// The control of the window under the pointer (the window itself for its background);
// nullptr outside the window.
QWidget* MainWindow::DragTargetAt(const QPoint& globalPos) const {
  const QPoint local = mapFromGlobal(globalPos);
  if (!rect().contains(local)) return nullptr;
  for (QWidget* widget = childAt(local); widget; widget = widget->parentWidget()) {
    if (widget == this || controlSet_.contains(widget)) return widget;
  }
  return const_cast<MainWindow*>(this);
}

bool MainWindow::IsPresetButton(const QWidget* widget) const {
  return std::find(c_.presetButtons.begin(), c_.presetButtons.end(), widget) !=
         c_.presetButtons.end();
}

DragFeedback MainWindow::FeedbackFor(const QWidget* target) const {
  if (target == c_.autoexecField || target == c_.autoexecCaption || target == c_.configField ||
      target == c_.configCaption) {
    return DragFeedback::kFieldIcon;
  }
  if (target == c_.editButton || target == c_.saveAsButton || target == c_.deleteButton) {
    return DragFeedback::kCommandIcon;
  }
  if (target == c_.fileList || target == c_.fileListFrame || target == c_.presetFrame ||
      IsPresetButton(target)) {
    return DragFeedback::kFileIcon;
  }
  if (target == c_.descriptionsCaption || target == c_.directoryList || target == c_.driveList ||
      target == c_.filterField || target == this || target == c_.labelField ||
      target == c_.logoBox || target == c_.presetList) {
    return DragFeedback::kNoDrop;
  }
  return DragFeedback::kNone;
}

void MainWindow::DragEnter(QWidget* target) {
  const DragFeedback feedback = FeedbackFor(target);
  if (feedback == DragFeedback::kNone) return;
  if (feedback == DragFeedback::kNoDrop) {
    noDrop_ = true;
  } else {
    dragIcon_ = feedback;
  }
  ShowDragPointer();
}

void MainWindow::DragLeave(QWidget* target) {
  const DragFeedback feedback = FeedbackFor(target);
  if (feedback == DragFeedback::kNone) return;
  if (feedback == DragFeedback::kNoDrop) {
    noDrop_ = false;
  } else {
    dragIcon_ = DragFeedback::kNone;  // the empty drag icon: the plain outline again
  }
  ShowDragPointer();
}

void MainWindow::ShowDragPointer() {
  switch (dragPointer()) {
    case DragFeedback::kNoDrop:
      QApplication::changeOverrideCursor(Qt::ForbiddenCursor);
      break;
    case DragFeedback::kFieldIcon:
      QApplication::changeOverrideCursor(QCursor(FieldIcon()));
      break;
    case DragFeedback::kCommandIcon:
      QApplication::changeOverrideCursor(QCursor(CommandIcon()));
      break;
    case DragFeedback::kFileIcon:
      QApplication::changeOverrideCursor(QCursor(FileIcon()));
      break;
    case DragFeedback::kNone:
      QApplication::changeOverrideCursor(OutlineCursor(c_.dragMarker->size()));
      break;
  }
}

}  // namespace bootdeck
