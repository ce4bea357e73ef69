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
  QObject::connect(&termination, &bootdeck::TerminationSignals::terminationRequested, &window,
                   &QWidget::close);
  window.Load();
  window.show();
  return app.exec();
}
