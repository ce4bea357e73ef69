#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace bootdeck {

// What the pointer shows while a file is dragged over a control.
enum class DragFeedback { kNone, kFieldIcon, kCommandIcon, kFileIcon, kNoDrop };

// The window's own drag and drop: a drag starts at a press on the source list; while it is
// on, every mouse event of the application belongs to it (an application event filter), the
// pointer shows the feedback of the control under it, and the release ends the drag and
// reports the control it was dropped on.
class DragController : public QObject {
  Q_OBJECT
 public:
  // The targets are the window's controls with what each shows; a point on none of them
  // is the window itself. marker is the hidden label whose size the plain outline takes.
  DragController(QWidget* window, QWidget* source, QLabel* marker,
                 QHash<const QWidget*, DragFeedback> targets);
  ~DragController() override;

  // Starts dragging name from pos (in the source's coordinates).
  void Start(const QPoint& pos, const QString& name);
  // Ends the drag without a drop.
  void Cancel();
  bool dragging() const { return dragging_; }

 signals:
  // The drag ended over target: a control of the window, the window itself, or nullptr
  // outside it.
  void dropped(QWidget* target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MovedTo(const QPoint& globalPos);
  QWidget* TargetAt(const QPoint& globalPos) const;
  DragFeedback FeedbackFor(const QWidget* target) const;
  void Enter(QWidget* target);
  void Leave(QWidget* target);
  void ShowPointer();
  // The drag icon or no-drop pointer to show (kNone: the plain drag outline).
  DragFeedback pointer() const { return noDrop_ ? DragFeedback::kNoDrop : icon_; }

  QWidget* const window_;
  QWidget* const source_;
  QLabel* const marker_;
  const QHash<const QWidget*, DragFeedback> targets_;

  bool dragging_ = false;
  QPointer<QWidget> over_;  // the target under the pointer
  DragFeedback icon_ = DragFeedback::kNone;
  bool noDrop_ = false;
};

}  // namespace bootdeck
