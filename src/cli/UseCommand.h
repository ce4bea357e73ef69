#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck use N [--yes] [--restart]: the window's Use of preset N (history, check, all or
// nothing), its questions on the terminal; the restart only when asked for.
class UseCommand : public Command {
 public:
  UseCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
