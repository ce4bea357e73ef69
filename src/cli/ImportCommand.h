#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck import [--config FILE --autoexec FILE] [--into DIR] [--dry-run]: splits the boot
// menu of the machine's live CONFIG (or of the files given) into one pair of files per choice,
// written into DIR (C:\CONFIGS), and stores each pair on the next free of presets 2 to 10.
class ImportCommand : public Command {
 public:
  ImportCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
