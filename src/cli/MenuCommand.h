#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck menu: the Setup dialog's DOS MultiConfig command: builds the multi-configuration
// menu for the machine's DOS and assigns it to preset 11.
class MenuCommand : public Command {
 public:
  MenuCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
