#include <QApplication>

#include "mainwindow/MainWindow.h"
#include "platform/HostSystem.h"
#include "platform/QtUserInterface.h"
#include "platform/TerminationSignals.h"

// Bootdeck takes no command-line arguments: the machine directory and the restart command
// come from the environment (see the README).
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Bootdeck"));

  bootdeck::Machine machine(bootdeck::Machine::DefaultDirectory());
  bootdeck::DosFiles files(machine);
  bootdeck::PrivateProfile profile(machine);
  bootdeck::QtUserInterface ui;
  bootdeck::HostSystem system(machine);
  const bootdeck::Platform platform{machine, files, profile, ui, system};

  bootdeck::MainWindow window(platform);
  bootdeck::TerminationSignals termination;
  // A termination request closes the window in order (saving the preferences), then ends
  // every event loop, also that of a message box the user has not answered.
  QObject::connect(&termination, &bootdeck::TerminationSignals::terminationRequested, &window,
                   [&window] {
                     window.close();
                     QApplication::quit();
                   });
  window.Load();
  window.show();
  return app.exec();
}
