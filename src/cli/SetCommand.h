#pragma once

#include "cli/Command.h"

namespace bootdeck::cli {

// bootdeck set N --autoexec PATH --config PATH [--label TEXT] [--description TEXT]: stores
// the pair on preset N (1 to 10) as the window's Set does, after the window's acceptance
// check; the label defaults to the preset's own. A DOSBox machine may leave the Config out.
class SetCommand : public Command {
 public:
  SetCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

// bootdeck clear N: frees preset N as the window's Clear does.
class ClearCommand : public Command {
 public:
  ClearCommand();

 protected:
  int Execute(const CommandContext& context, const QCommandLineParser& parser) override;
};

}  // namespace bootdeck::cli
