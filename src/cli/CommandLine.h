#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "cli/Command.h"

namespace bootdeck::cli {

using CommandList = std::vector<std::unique_ptr<Command>>;

// What the command line asks for. It is read before the program opens a display, so that
// --help, --version and the commands work on a machine without one.
struct Invocation {
  enum class Action {
    kOpenWindow,  // no command: the main window, on the machine directory below
    kRunCommand,  // a command, without a window
    kExit,        // print the texts below and end with exitCode (help, version, an error)
  };
  Action action = Action::kOpenWindow;
  int exitCode = 0;
  QString standardOutput;
  // For kExit, the error; for the others, a hint to print before the work begins.
  QString standardError;
  // From --machine (a registered machine's directory, or the directory given); empty for the
  // default machine directory.
  QString machineDirectory;
  Command* command = nullptr;
  // The command's name, then its own arguments.
  QStringList commandArguments;
};

// The arguments without the toolkit's own options (-platform NAME, -style=NAME, -reverse,
// ...), which QApplication takes from the same command line. Only those before the first
// word that is no option are taken out: what follows a command's name is the command's.
QStringList WithoutToolkitOptions(const QStringList& arguments);

// Reads the command line (the program's name first). "bootdeck [options]" opens the window;
// "bootdeck [options] NAME ..." runs the command of that name; anything else is an error
// with exit code 2.
Invocation ParseCommandLine(const QStringList& arguments, const CommandList& commands);

// The text of --help: the options, the commands, the environment variables and the files.
QString HelpText(const CommandList& commands);

}  // namespace bootdeck::cli
