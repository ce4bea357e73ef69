#pragma once

#include "cli/CommandLine.h"

namespace bootdeck::cli {

// Every command of the command line, in the order --help lists them. A new command is a
// class of its own deriving from Command, added here.
CommandList BuiltInCommands();

}  // namespace bootdeck::cli
