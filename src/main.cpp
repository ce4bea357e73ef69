#include <QApplication>

#include "mainwindow/MainWindow.h"
#include "platform/HostSystem.h"
#include "platform/QtUserInterface.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  bootdeck::Machine machine(bootdeck::Machine::DefaultDirectory());
  bootdeck::DosFiles files(machine);
  bootdeck::PrivateProfile profile(machine);
  bootdeck::QtUserInterface ui;
  bootdeck::HostSystem system(machine);
  const bootdeck::Platform platform{machine, files, profile, ui, system};
  bootdeck::MainWindow window(platform);
  window.Load();
  window.show();
  return app.exec();
}
