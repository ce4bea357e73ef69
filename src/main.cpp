#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "cli/Commands.h"
#include "cli/RunCommand.h"
#include "core/dos/Environment.h"
#include "core/dos/Process.h"
#include "core/system/HostSystem.h"
#include "core/system/TerminationSignals.h"
#include "core/use/OncePutBack.h"
#include "gui/Application.h"
#include "gui/controls/QtUserInterface.h"
#include "gui/layouts/ClassicLook.h"
#include "gui/machines/MachinePicker.h"
#include "gui/mainwindow/MainWindow.h"

int main(int argc, char* argv[]) {
  // The command line first, before any display is opened: --help, --version, an error and
  // the commands need none.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const bootdeck::cli::CommandList commands = bootdeck::cli::BuiltInCommands();
  const bootdeck::cli::Invocation invocation = bootdeck::cli::ParseCommandLine(arguments, commands);
  if (invocation.action != bootdeck::cli::Invocation::Action::kExit) {
    std::fputs(invocation.standardError.toLocal8Bit().constData(), stderr);
  }
  switch (invocation.action) {
    case bootdeck::cli::Invocation::Action::kExit:
      return bootdeck::cli::FinishInvocation(invocation);
    case bootdeck::cli::Invocation::Action::kRunCommand: {
      QCoreApplication app(argc, argv);
      return bootdeck::cli::RunCommand(invocation);
    }
    case bootdeck::cli::Invocation::Action::kOpenWindow:
      break;
  }

  // QApplication takes its own options (-platform, -style, ...) from the same arguments.
  bootdeck::DisplayOpening opening;
  bootdeck::Application app(argc, argv);
  opening.Opened();
  QApplication::setApplicationName(QStringLiteral("Bootdeck"));
  bootdeck::ApplyClassicLookToApplication();

  // With machines registered and none given, the user picks one first; Cancel ends here.
  const std::optional<QString> chosen = bootdeck::MachineToOpen(invocation.machineDirectory);
  if (!chosen) return 0;
  bootdeck::Machine machine(chosen->isEmpty() ? bootdeck::Machine::DefaultDirectory() : *chosen);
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
