#pragma once

#include <QObject>

class QSocketNotifier;

namespace bootdeck {

// Turns SIGINT and SIGTERM into a Qt signal delivered by the event loop, so that the
// program can close its main window in order (and save its preferences) instead of dying.
class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void terminationRequested();

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace bootdeck
