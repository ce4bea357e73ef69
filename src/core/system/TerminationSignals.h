#pragma once

#include <QObject>

class QSocketNotifier;

namespace bootdeck {

// Turns SIGINT and SIGTERM into a Qt signal delivered by the event loop, so that the
// program can close its main window in order (and save its preferences) instead of dying.
// A request the event loop has not taken up within two seconds (a handler busy that long),
// and a second request, end the program at once: every file is replaced atomically, so
// nothing is left half-written. A request that comes in the middle of a safe sequence of
// writes (SafeSequence) is held until the sequence has ended, and the deadline waits too.
class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

  // Ends the process now, without unwinding, with the exit status of a program ended by
  // that signal's request (128 + its number).
  [[noreturn]] static void EndNow(int signalNumber);

 signals:
  void terminationRequested(int signalNumber);

 private:
  void Honour(int signalNumber);

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace bootdeck
