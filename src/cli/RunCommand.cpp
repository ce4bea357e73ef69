#include "cli/RunCommand.h"

#include <QTextStream>
#include <cstdio>

#include "cli/ConsoleUserInterface.h"
#include "core/dos/DosFiles.h"
#include "core/dos/Machine.h"
#include "core/profile/PrivateProfile.h"
#include "core/system/HostSystem.h"
#include "core/system/Platform.h"

namespace bootdeck::cli {

int RunCommand(const Invocation& invocation) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  const QString directory = invocation.machineDirectory.isEmpty() ? Machine::DefaultDirectory()
                                                                  : invocation.machineDirectory;
  const Machine machine(directory, Machine::Setup::kNone);
  const DosFiles files(machine);
  const PrivateProfile profile(machine);
  ConsoleUserInterface ui(err);
  HostSystem system(machine);
  for (const QString& problem : system.ConfigProblems()) err << problem << u'\n';
  const Platform platform{machine, files, profile, ui, system};
  return invocation.command->Run(CommandContext{platform, out, err}, invocation.commandArguments);
}

int FinishInvocation(const Invocation& invocation) {
  std::fputs(invocation.standardOutput.toLocal8Bit().constData(), stdout);
  std::fputs(invocation.standardError.toLocal8Bit().constData(), stderr);
  std::fflush(stdout);
  return invocation.exitCode;
}

}  // namespace bootdeck::cli
