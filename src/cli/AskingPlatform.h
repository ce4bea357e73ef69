#pragma once

#include "cli/Command.h"
#include "cli/TerminalUserInterface.h"
#include "core/interfaces/Platform.h"

namespace bootdeck::cli {

// The platform of a command that asks questions (use, undo): the command's own, with the
// questions answered on the terminal, or Yes to all with --yes, and Ctrl+C declining them
// instead of ending the command half way. Made once TerminalUserInterface::CanAnswer agreed.
class AskingPlatform {
 public:
  AskingPlatform(const CommandContext& context, bool yes);
  AskingPlatform(const AskingPlatform&) = delete;
  AskingPlatform& operator=(const AskingPlatform&) = delete;

  const Platform& get() const { return platform_; }

 private:
  TerminalUserInterface ui_;
  Platform platform_;
};

}  // namespace bootdeck::cli
