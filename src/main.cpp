#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWindow>
#include <cstdlib>

#include "core/system/HostSystem.h"
#include "core/system/TerminationSignals.h"
#include "gui/controls/QtUserInterface.h"
#include "gui/layouts/ClassicLook.h"
#include "gui/mainwindow/MainWindow.h"

// Bootdeck takes no command-line arguments: the machine directory and the restart command
// come from the environment (see the README).
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Bootdeck"));
  bootdeck::ApplyClassicLookToApplication();

  bootdeck::Machine machine(bootdeck::Machine::DefaultDirectory());
  bootdeck::DosFiles files(machine);
  bootdeck::PrivateProfile profile(machine);
  bootdeck::QtUserInterface ui;
  bootdeck::HostSystem system(machine);
  const bootdeck::Platform platform{machine, files, profile, ui, system};

  bootdeck::MainWindow window(platform);
  bootdeck::TerminationSignals termination;
  // A termination request closes the window in order (saving the preferences) without
  // waiting for anybody, then ends every event loop, also that of a message box left open.
  QObject::connect(&termination, &bootdeck::TerminationSignals::terminationRequested, &window,
                   [&window, &ui] {
                     ui.StopAsking();
                     window.close();
                     QApplication::quit();
                   });
  window.Load();
  window.show();
  // For the start-up benchmark: end at once, without the unload step, when the event loop
  // first waits with the window on screen (exposed, so painted).
  if (qEnvironmentVariableIsSet("BOOTDECK_QUIT_WHEN_IDLE")) {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &app, [&window] {
                       if (window.windowHandle()->isExposed()) std::_Exit(0);
                     });
  }
  return app.exec();
}
