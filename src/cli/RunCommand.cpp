#include "cli/RunCommand.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/ConsoleUserInterface.h"
#include "core/dos/DosFiles.h"
#include "core/dos/Machine.h"
#include "core/interfaces/Platform.h"
#include "core/profile/PrivateProfile.h"
#include "core/system/HostSystem.h"
#include "core/system/MachineConfig.h"
#include "core/use/OncePutBack.h"

namespace bootdeck::cli {

namespace {

// A listing cut short by a full disk or a closed pipe must not pass for a whole one: a
// failed write of the standard output turns a success into status 1, with the reason.
// earlierError is the errno of a write that failed already (QTextStream's), else 0.
int CheckedStandardOutput(int code, int earlierError = 0) {
  errno = 0;
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || earlierError != 0;
  if (!failed) return code;
  const int error = earlierError != 0 ? earlierError : errno != 0 ? errno : EIO;
  const QString text =
      QCoreApplication::translate("RunCommand", "cannot write the standard output: %1")
          .arg(QString::fromLocal8Bit(std::strerror(error)));
  std::fprintf(stderr, "bootdeck: %s\n", text.toLocal8Bit().constData());
  return code == 0 ? 1 : code;
}

}  // namespace

int RunCommand(const Invocation& invocation) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  const QString directory = invocation.machineDirectory.isEmpty() ? Machine::DefaultDirectory()
                                                                  : invocation.machineDirectory;
  const Machine machine(directory, Machine::Setup::kNone, EmulatorDriveC(directory));
  const DosFiles files(machine);
  const PrivateProfile profile(machine);
  ConsoleUserInterface ui(err);
  HostSystem system(machine);
  for (const QString& problem : system.ConfigProblems()) err << problem << u'\n';
  const Platform platform{machine, files, profile, ui, system};
  // What a use --once that was ended before its end left is finished first.
  FinishLeftPutBack(platform);
  const int code =
      invocation.command->Run(CommandContext{platform, out, err}, invocation.commandArguments);
  errno = 0;
  out.flush();
  const int outError = out.status() == QTextStream::Ok ? 0 : errno != 0 ? errno : EIO;
  err.flush();
  return CheckedStandardOutput(code, outError);
}

int FinishInvocation(const Invocation& invocation) {
  std::fputs(invocation.standardOutput.toLocal8Bit().constData(), stdout);
  std::fputs(invocation.standardError.toLocal8Bit().constData(), stderr);
  return CheckedStandardOutput(invocation.exitCode);
}

}  // namespace bootdeck::cli
