#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck history: the entries of the Use history, newest first.
class HistoryCommand : public Command {
 public:
  HistoryCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
