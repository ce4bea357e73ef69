#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck use N [--yes] [--restart | --once]: the window's Use of preset N (history, check,
// all or nothing), its questions on the terminal; the restart only when asked for, or the
// machine run once and the pair that was live before put back after it.
class UseCommand : public Command {
 public:
  UseCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
