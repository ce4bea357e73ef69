#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "cli/Commands.h"
#include "cli/RunCommand.h"
#include "core/system/Translations.h"
#include "core/system/WindowLibrary.h"

// The commands (and --help, --version) link Qt Core alone; the window is loaded when it opens.
int main(int argc, char* argv[]) {
  // The command line first, before any display is opened: --help, --version, an error and
  // the commands need none. Their texts are translated, which takes an application object;
  // the window makes its own.
  std::optional<QCoreApplication> app(std::in_place, argc, argv);
  bootdeck::InstallTranslations(bootdeck::QtTexts::kLeaveOut);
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
    case bootdeck::cli::Invocation::Action::kRunCommand:
      return bootdeck::cli::RunCommand(invocation);
    case bootdeck::cli::Invocation::Action::kOpenWindow:
      break;
  }

  // The window's program, with the same arguments (QApplication takes its own options, such
  // as -platform and -style, from them).
  return bootdeck::RunWindowLibrary(BOOTDECK_WINDOW_LIBRARY, argc, argv,
                                    invocation.machineDirectory, [&app] { app.reset(); });
}
