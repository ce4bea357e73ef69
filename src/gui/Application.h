#pragma once

#include <QApplication>
#include <functional>

namespace bootdeck {

class UserInterface;

// Watches the construction of the QApplication, from its own construction until Opened.
// Qt ends the program with abort() (status 134, and several lines about reinstalling) when
// its platform plugin cannot open the display; while watched, that ends it instead with one
// line that says so and that the commands need no display, and status 1. The platform's
// messages of a construction that succeeds are passed on at Opened.
class DisplayOpening {
 public:
  DisplayOpening();
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;

  void Opened();
};

// The program's QApplication, with the net under every handler: an exception that escapes
// one (each handler catches its own errors; this is only for one that was missed) is shown
// to the user and the program goes on, instead of ending without a word.
class Application : public QApplication {
  Q_OBJECT
 public:
  // While a program that the core waits for runs (an image's tools), the cursor is busy.
  Application(int& argc, char** argv);
  ~Application() override;

  // Where the message goes; until one is set, to the standard error.
  void SetUserInterface(UserInterface* ui) { ui_ = ui; }

  bool notify(QObject* receiver, QEvent* event) override;

  // Runs deliver (the delivery of one event) and returns its result. An exception that
  // escapes it is shown, with the stop icon and the default title, and the event counts as
  // not handled: for a DosError "Error #  53.  File not found", for any other
  // "Unexpected error: " and its what().
  static bool DeliverShowingErrors(UserInterface* ui, const std::function<bool()>& deliver);

 private:
  UserInterface* ui_ = nullptr;
};

}  // namespace bootdeck
