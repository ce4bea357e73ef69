#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck list: the presets, one a line, those whose files are the live pair marked "*".
class ListCommand : public Command {
 public:
  ListCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
