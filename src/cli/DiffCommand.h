#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck diff N: the line changes a Use of preset N would make to both live files.
class DiffCommand : public Command {
 public:
  DiffCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
