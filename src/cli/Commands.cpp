#include "cli/Commands.h"

namespace bootdeck::cli {

CommandList BuiltInCommands() {
  CommandList commands;
  return commands;
}

}  // namespace bootdeck::cli
