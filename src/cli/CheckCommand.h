#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck check N: the files preset N would load that are missing on the machine; exit 1
// when there are any.
class CheckCommand : public Command {
 public:
  CheckCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
