// The window's program: a library of its own, which the executable loads only when the window
// opens (core/system/WindowLibrary), so that a command run maps no widget library.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include "core/dos/Environment.h"
#include "core/dos/Process.h"
#include "core/system/HostSystem.h"
#include "core/system/MachineConfig.h"
#include "core/system/TerminationSignals.h"
#include "core/system/Translations.h"
#include "core/system/WindowLibrary.h"
#include "core/use/OncePutBack.h"
#include "gui/Application.h"
#include "gui/controls/QtUserInterface.h"
#include "gui/layouts/ClassicLook.h"
#include "gui/machines/MachinePicker.h"
#include "gui/mainwindow/MainWindow.h"

// The one symbol the library exports; its type is the one the executable calls it by.
extern "C" __attribute__((visibility("default"))) int BootdeckWindowMain(
    int& argc, char** argv, const QString& machineDirectory);
static_assert(std::is_same_v<decltype(&BootdeckWindowMain), bootdeck::WindowEntryPoint>);

extern "C" int BootdeckWindowMain(int& argc, char** argv, const QString& machineDirectory) {
  // QApplication takes its own options (-platform, -style, ...) from the same arguments.
  bootdeck::DisplayOpening opening;
  bootdeck::Application app(argc, argv);
  opening.Opened();
  QApplication::setApplicationName(QStringLiteral("Bootdeck"));
  bootdeck::InstallTranslations(bootdeck::QtTexts::kInclude);
  bootdeck::ApplyClassicLookToApplication();

  // With machines registered and none given, the user picks one first; Cancel ends here.
  const std::optional<QString> chosen = bootdeck::MachineToOpen(machineDirectory);
  if (!chosen) return 0;
  const QString directory = chosen->isEmpty() ? bootdeck::Machine::DefaultDirectory() : *chosen;
  bootdeck::Machine machine(directory, bootdeck::Machine::Setup::kFirstStart,
                            bootdeck::EmulatorDriveC(directory));
  bootdeck::DosFiles files(machine);
  bootdeck::PrivateProfile profile(machine);
  bootdeck::QtUserInterface ui;
  app.SetUserInterface(&ui);
  bootdeck::HostSystem system(machine);
  for (const QString& problem : system.ConfigProblems()) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
  }
  // Copies made for an editor by an earlier run are no longer watched.
  system.CleanEditedCopies();
  const bootdeck::Platform platform{machine, files, profile, ui, system};
  bootdeck::FinishLeftPutBack(platform);

  bootdeck::MainWindow window(platform, ui);
  bootdeck::TerminationSignals termination;
  // A termination request closes the window in order (saving the preferences) without
  // waiting for anybody, then ends every event loop, also that of a message box left open.
  // A window whose load step has not finished saves nothing: it would write what it has not
  // loaded yet over the settings file. The program then ends at once.
  QObject::connect(&termination, &bootdeck::TerminationSignals::terminationRequested, &window,
                   [&window, &ui](int signalNumber) {
                     if (!window.IsLoaded()) bootdeck::TerminationSignals::EndNow(signalNumber);
                     ui.StopAsking();
                     window.close();
                     QApplication::quit();
                   });
  window.Load();
  window.show();
  // For the start-up benchmark: end at once, without the unload step, when the event loop
  // first waits with the window on screen (exposed, so painted); the raw views of disk
  // images end first, as at any end.
  if (bootdeck::environment::QuitWhenIdle()) {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &app, [&window] {
                       if (!window.windowHandle()->isExposed()) return;
                       bootdeck::BesideProcess::EndAllNow();
                       std::_Exit(0);
                     });
  }
  return app.exec();
}
