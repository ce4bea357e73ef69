#include "gui/mainwindow/DragController.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "gui/layouts/Icons.h"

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

DragController::DragController(QWidget* window, QWidget* source, QLabel* marker,
                               QHash<const QWidget*, DragFeedback> targets)
    : window_(window), source_(source), marker_(marker), targets_(std::move(targets)) {}

DragController::~DragController() {
  Cancel();
}

void DragController::Start(const QPoint& pos, const QString& name) {
  if (dragging_) return;
  // The marker goes next to the pointer, as the original program placed it.
  const QFontMetrics metrics(window_->font());
  const QPoint sourceOrigin = source_->mapTo(window_, QPoint(0, 0));
  marker_->move(sourceOrigin.x() + metrics.horizontalAdvance(name),
                sourceOrigin.y() + pos.y() + metrics.height());

  dragging_ = true;
  icon_ = DragFeedback::kNone;
  noDrop_ = false;
  over_ = nullptr;
  QApplication::setOverrideCursor(OutlineCursor(marker_->size()));
  qApp->installEventFilter(this);
  MovedTo(source_->mapToGlobal(pos));
}

void DragController::Cancel() {
  if (!dragging_) return;
  dragging_ = false;
  if (over_) Leave(over_);
  over_ = nullptr;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
}

// While a file is dragged, every mouse move, press and the release anywhere belong to the
// drag; the file list must not move its selection under the dragged file.
bool DragController::eventFilter(QObject* watched, QEvent* event) {
  if (dragging_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return true;
      case QEvent::MouseMove:
        MovedTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
      case QEvent::MouseButtonRelease: {
        const QPoint where = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        Cancel();
        emit dropped(TargetAt(where));
        return false;
      }
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void DragController::MovedTo(const QPoint& globalPos) {
  QWidget* target = TargetAt(globalPos);
  if (target == over_) return;  // nothing happens while moving within a control
  if (over_) Leave(over_);
  over_ = target;
  if (target) Enter(target);
}

QWidget* DragController::TargetAt(const QPoint& globalPos) const {
  const QPoint local = window_->mapFromGlobal(globalPos);
  if (!window_->rect().contains(local)) return nullptr;
  for (QWidget* widget = window_->childAt(local); widget; widget = widget->parentWidget()) {
    if (widget == window_ || targets_.contains(widget)) return widget;
  }
  return window_;
}

DragFeedback DragController::FeedbackFor(const QWidget* target) const {
  return targets_.value(target, DragFeedback::kNone);
}

void DragController::Enter(QWidget* target) {
  const DragFeedback feedback = FeedbackFor(target);
  if (feedback == DragFeedback::kNone) return;
  if (feedback == DragFeedback::kNoDrop) {
    noDrop_ = true;
  } else {
    icon_ = feedback;
  }
  ShowPointer();
}

void DragController::Leave(QWidget* target) {
  const DragFeedback feedback = FeedbackFor(target);
  if (feedback == DragFeedback::kNone) return;
  if (feedback == DragFeedback::kNoDrop) {
    noDrop_ = false;
  } else {
    icon_ = DragFeedback::kNone;  // the empty drag icon: the plain outline again
  }
  ShowPointer();
}

void DragController::ShowPointer() {
  switch (pointer()) {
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
      QApplication::changeOverrideCursor(OutlineCursor(marker_->size()));
      break;
  }
}

}  // namespace bootdeck
