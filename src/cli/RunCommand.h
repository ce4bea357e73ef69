#pragma once

#include "cli/CommandLine.h"

namespace bootdeck::cli {

// Runs the command of an invocation on its machine directory (--machine, else the default),
// opened without the first-start set-up, with the host's services, the console for messages
// and the process's standard output and error. Returns the exit code.
int RunCommand(const Invocation& invocation);

// Prints the texts of an invocation that only exits (help, version, an error) and returns
// its exit code.
int FinishInvocation(const Invocation& invocation);

}  // namespace bootdeck::cli
