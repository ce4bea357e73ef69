#include "cli/Commands.h"

#include "cli/CheckCommand.h"
#include "cli/DiffCommand.h"
#include "cli/HistoryCommand.h"
#include "cli/ImportCommand.h"
#include "cli/ListCommand.h"
#include "cli/MachinesCommand.h"
#include "cli/MenuCommand.h"
#include "cli/SetCommand.h"
#include "cli/UndoCommand.h"
#include "cli/UseCommand.h"

namespace bootdeck::cli {

CommandList BuiltInCommands() {
  CommandList commands;
  commands.push_back(std::make_unique<ListCommand>());
  commands.push_back(std::make_unique<UseCommand>());
  commands.push_back(std::make_unique<UndoCommand>());
  commands.push_back(std::make_unique<RedoCommand>());
  commands.push_back(std::make_unique<RestoreCommand>());
  commands.push_back(std::make_unique<HistoryCommand>());
  commands.push_back(std::make_unique<CheckCommand>());
  commands.push_back(std::make_unique<DiffCommand>());
  commands.push_back(std::make_unique<MenuCommand>());
  commands.push_back(std::make_unique<SetCommand>());
  commands.push_back(std::make_unique<ClearCommand>());
  commands.push_back(std::make_unique<MachinesCommand>());
  commands.push_back(std::make_unique<ImportCommand>());
  return commands;
}

}  // namespace bootdeck::cli
