#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck undo [--yes]: puts the live files back as they were before the last Use.
class UndoCommand : public Command {
 public:
  UndoCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
